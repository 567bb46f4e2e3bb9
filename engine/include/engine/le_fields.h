#pragma once
// Little-endian fields of the result blocks, saturated at their width (a
// count too large for its field reads as the field's maximum, never wraps).
// The helpers are common/le_bytes.h's.
#include "common/le_bytes.h"

namespace engine {

using rec::detail::get_le;
using rec::detail::put_le;
using rec::detail::put_u16_sat;
using rec::detail::put_u24_sat;
using rec::detail::put_u32_sat;

} // namespace engine
