#pragma once
#include "script/script.h"

// Flattening expression trees into instructions (ExprCode in script.h).
namespace zelk {

// The flattened form of the tree at `root`; its `usable` is false for a
// tree too deep to run on a stack of kMaxCodeStack values. The nodes must
// outlive it.
ExprCode buildExprCode(const Expr& root);

}  // namespace zelk
