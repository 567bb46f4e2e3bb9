#pragma once
// Dialog 135 "Delete groups": twelve radio buttons naming the event groups
// the analysis engine deletes; OK returns the chosen index.
#include <cstddef>
#include <optional>

class QWidget;

namespace virovu {

// Starts on `remembered`; nothing when cancelled.
std::optional<std::size_t> run_delete_groups_dialog(QWidget* parent, std::size_t remembered);

} // namespace virovu
