#include "support/Expressions.h"

#include <dlfcn.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace {

std::atomic<int> compiled = 0;

} // namespace

// Takes the place of the regular expression library's compiler for the Qt libraries, which find it here
// first, counts the call and hands it on.
extern "C" void *pcre2_compile_16(const std::uint16_t *pattern, std::size_t length, std::uint32_t options,
                                  int *error, std::size_t *offset, void *context)
{
    using Compile =
        void *(*)(const std::uint16_t *, std::size_t, std::uint32_t, int *, std::size_t *, void *);
    static const auto next = reinterpret_cast<Compile>(dlsym(RTLD_NEXT, "pcre2_compile_16"));
    ++compiled;
    return next(pattern, length, options, error, offset, context);
}

namespace pelorin {

int compiledExpressions()
{
    return compiled;
}

} // namespace pelorin
