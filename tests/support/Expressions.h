#pragma once

/// Counts the regular expressions that this process compiles, for work that must compile none: their
/// compiler, once used, stays in the process's memory for good.

namespace pelorin {

int compiledExpressions();

} // namespace pelorin
