#pragma once
// What a viewer shows: the overview's shape and position (segment index of
// the top left), the magnified strip (start sample at 50 Hz, zoom,
// amplitude step), the caliper's two columns, the selected beats and the
// `change kind` of the relabelling so far.
#include "strip_geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace viewer {

struct ViewState {
    ViewShape shape;
    int position = 0;
    std::int64_t mag_start = 0;
    int zoom = 1;
    int amplitude = 1;
    int caliper_a = -1; // pixel columns of the magnified strip, -1 unset
    int caliper_b = -1;
    std::vector<std::size_t> selected; // beat indices
    int change_kind = 0;
};

} // namespace viewer
