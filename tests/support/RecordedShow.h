#pragma once
// A stand-in for a screen that only counts the times it was asked to show,
// for tests that follow who opens what rather than the screen itself.
namespace kelvorn::test {

template <class Screen>
class RecordedShow : public Screen {
public:
    void Show() override { ++shown; }
    int shown = 0;
};

}  // namespace kelvorn::test
