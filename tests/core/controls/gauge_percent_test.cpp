#include "core/controls/gauge_percent.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvelon {
namespace {

TEST(GaugePercent, ClampsAndReportsOnlyChanges) {
    struct Step { int set; bool changed; int value; };
    const std::vector<Step> steps = {
        {0, false, 0}, {-5, false, 0}, {1, true, 1}, {1, false, 1}, {50, true, 50},
        {150, true, 100}, {100, false, 100}, {101, false, 100}, {99, true, 99},
    };
    GaugePercent gauge;
    for (const Step& s : steps) {
        EXPECT_EQ(gauge.Set(s.set), s.changed) << "set " << s.set;
        EXPECT_EQ(gauge.Value(), s.value) << "set " << s.set;
    }
}

TEST(GaugePercent, StartIsClampedToo) {
    EXPECT_EQ(GaugePercent(-1).Value(), 0);
    EXPECT_EQ(GaugePercent(250).Value(), 100);
}

}  // namespace
}  // namespace karvelon
