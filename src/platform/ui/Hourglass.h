#pragma once
// The hourglass while a piece of work runs; the pointer as it was once the
// work leaves the scope, also when an error leaves it.

namespace ui {

class Hourglass
{
public:
    // `show` false leaves the pointer alone, for work that shows the
    // hourglass only in some of its uses.
    explicit Hourglass(bool show = true);
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    bool m_shown;
};

} // namespace ui
