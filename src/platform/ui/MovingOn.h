#pragma once
// The property FocusNextField puts on the field it moves the focus from, for
// as long as the move lasts: leaving a field that way (Enter) runs its check
// whatever the field holds (LeaveCheck).

namespace ui {

inline constexpr const char* MovingOnProperty = "movingOn";

} // namespace ui
