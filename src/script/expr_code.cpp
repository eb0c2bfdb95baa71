// Flattening expression trees into instructions over a stack of values.
#include "script/expr_code.h"

#include <algorithm>

#include "script/operators.h"

namespace zelk {

namespace {

struct CodeBuilder {
    ExprCode& code;

    bool lastIsNumberSince(std::size_t start) const {
        return code.instrs.size() == start + 1 && code.instrs.back().kind == InstrKind::Number;
    }

    // Emits the node's instructions; returns the most values they hold at
    // once. An absent operand reads 0.
    int emit(const Expr* e) {
        if (!e) {
            code.instrs.push_back(Instr{});
            return 1;
        }
        ++code.nodes;
        switch (e->kind) {
            case ExprKind::Number:
                code.instrs.push_back(Instr{nullptr, e->number, InstrKind::Number, Op::None});
                return 1;
            case ExprKind::Name:
                code.instrs.push_back(Instr{e, 0.f, InstrKind::Name, Op::None});
                return 1;
            case ExprKind::Unary: return emitUnary(*e);
            case ExprKind::Random:
            case ExprKind::Binary: break;
        }
        return emitBinary(*e);
    }

    int emitUnary(const Expr& e) {
        std::size_t start = code.instrs.size();
        int depth = emit(e.left.get());
        if (lastIsNumberSince(start)) {
            // A constant: the same value every time, so it is worked out now.
            code.instrs.back().number = unaryOp(e.op, code.instrs.back().number);
            return depth;
        }
        code.instrs.push_back(Instr{nullptr, 0.f, InstrKind::Unary, e.op});
        return depth;
    }

    int emitBinary(const Expr& e) {
        std::size_t start = code.instrs.size();
        int leftDepth = emit(e.left.get());
        bool leftNumber = lastIsNumberSince(start);
        std::size_t rightStart = code.instrs.size();
        int rightDepth = emit(e.right.get());
        if (e.kind == ExprKind::Random) {
            code.instrs.push_back(Instr{nullptr, 0.f, InstrKind::Random, Op::None});
            return std::max(leftDepth, 1 + rightDepth);
        }
        if (!lastIsNumberSince(rightStart)) {
            code.instrs.push_back(Instr{nullptr, 0.f, InstrKind::Binary, e.op});
            return std::max(leftDepth, 1 + rightDepth);
        }
        float y = code.instrs.back().number;
        code.instrs.pop_back();
        Instr& last = code.instrs.back();
        if (leftNumber) {
            last.number = binaryOp(e.op, last.number, y);
        } else if (last.kind == InstrKind::Name && code.instrs.size() == start + 1) {
            last = Instr{last.node, y, InstrKind::NameWith, e.op};
        } else {
            code.instrs.push_back(Instr{nullptr, y, InstrKind::BinaryWith, e.op});
        }
        return leftDepth;
    }
};

}  // namespace

ExprCode buildExprCode(const Expr& root) {
    ExprCode code;
    code.depth = CodeBuilder{code}.emit(&root);
    code.built = true;
    code.usable = code.depth <= kMaxCodeStack;
    if (!code.usable) code.instrs = {};
    return code;
}

}  // namespace zelk
