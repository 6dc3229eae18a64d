#pragma once

#include <cstdint>

namespace platform {

// An RGB colour without the widget library: 0x00RRGGBB, as QColor takes it.
using Rgb = std::uint32_t;

constexpr Rgb rgb(int r, int g, int b)
{
    return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | static_cast<Rgb>(b);
}

} // namespace platform
