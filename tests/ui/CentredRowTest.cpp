/*
 * Checks that box centres stand one pitch apart and symmetric about zero, so an even count
 * straddles the middle and a count of zero gives an empty list.
 */
#include "ui/CentredRow.h"

#include <gtest/gtest.h>

TEST(CentredRowTest, BoxesArePackedAroundTheMiddle) {
    EXPECT_TRUE(ui::CentredRowX(0, 130).empty());
    EXPECT_EQ(ui::CentredRowX(1, 130), (std::vector<float>{0}));
    EXPECT_EQ(ui::CentredRowX(2, 130), (std::vector<float>{-65, 65}));
    EXPECT_EQ(ui::CentredRowX(3, 130), (std::vector<float>{-130, 0, 130}));
    EXPECT_EQ(ui::CentredRowX(4, 130), (std::vector<float>{-195, -65, 65, 195}));
}
