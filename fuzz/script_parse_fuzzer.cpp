// Lexer and parser: any bytes must give either a good script or exactly
// one "line N: ..." error, never a crash or a hang.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "script/parser.h"

namespace {

void checkDepth(const zelk::Expr* e, int depth) {
    if (!e) return;
    if (depth > zelk::kMaxExprHeight) std::abort();
    checkDepth(e->left.get(), depth + 1);
    checkDepth(e->right.get(), depth + 1);
}

void checkBlock(const std::vector<zelk::Stmt>& block, int depth) {
    if (depth > zelk::kMaxNesting) std::abort();
    for (const auto& st : block) {
        if (st.args.size() > 3) std::abort();
        for (const auto& a : st.args) checkDepth(a.get(), 1);
        checkBlock(st.body, depth + 1);
        checkBlock(st.elseBody, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view source(reinterpret_cast<const char*>(data), size);
    auto script = zelk::compileScript(source);
    if (!script) return 0;
    if (!script->error.empty()) {
        if (script->error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    for (const auto& h : script->handlers) {
        if (h.kind == zelk::EventKind::Unknown) std::abort();
        checkBlock(h.body, 1);
    }
    return 0;
}
