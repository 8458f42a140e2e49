/*
 * Compiles the single copy of fmt's formatter that the header declares extern.
 */
#include "cmake/Precompiled.h"

template void fmt::detail::vformat_to<char>(fmt::detail::buffer<char>&, fmt::string_view, fmt::format_args,
                                            fmt::detail::locale_ref);
