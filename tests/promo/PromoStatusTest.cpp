#include "promo/PromoStatus.h"

#include <gtest/gtest.h>

#include "promo/PromoTime.h"

namespace {

using promo::CodeTable;

// A malformed time in a test makes value() throw instead of quietly comparing against a wrong
// moment.
platform::Clock::TimePoint At(const char* text) { return ParsePromoTime(text).value(); }

CodeTable Codes() {
    CodeTable codes;
    codes["SPRING"] = {"SPRING", "2027-03-01 10:00", "2027-03-31 23:59", 100, 50};
    codes["BROKEN"] = {"BROKEN", "2027-3-01 10:00", "2027-03-31 23:59", 100, 50};
    codes["NOEND"] = {"NOEND", "2027-03-01 10:00", "", 100, 50};
    codes["FOREVER"] = {"FOREVER", "0001-01-01 00:00", "9999-12-31 23:59", 100, 50};
    codes["OLD"] = {"OLD", "1900-01-01 00:00", "1960-12-31 23:59", 100, 50};
    return codes;
}

// A row holds the arguments of one call and the answer expected; netStatus false stands for having
// no list.
struct StatusCase {
    const char* what;
    bool netStatus;
    const char* code;
    std::vector<std::string> redeemed;
    const char* now;
    const char* status;
};

TEST(PromoStatus, EveryRefusalAndTheGrant) {
    const std::vector<StatusCase> cases = {
        {"no list", false, "SPRING", {}, "2027-03-10 12:00", "status1"},
        {"no list wins over a blank entry", false, "", {}, "2027-03-10 12:00", "status1"},
        {"blank entry", true, "", {}, "2027-03-10 12:00", ""},
        {"unknown code", true, "AUTUMN", {}, "2027-03-10 12:00", "status3"},
        {"codes are case-sensitive", true, "spring", {}, "2027-03-10 12:00", "status3"},
        {"already redeemed", true, "SPRING", {"OTHER", "SPRING"}, "2027-03-10 12:00", "status4"},
        {"redeemed wins over a closed window", true, "SPRING", {"SPRING"}, "2030-01-01 00:00", "status4"},
        {"a minute before the start", true, "SPRING", {}, "2027-03-01 09:59", "status5"},
        {"the start minute", true, "SPRING", {}, "2027-03-01 10:00", "status6"},
        {"inside the window", true, "SPRING", {}, "2027-03-10 12:00", "status6"},
        {"the end minute", true, "SPRING", {}, "2027-03-31 23:59", "status6"},
        {"a minute after the end", true, "SPRING", {}, "2027-04-01 00:00", "status5"},
        {"a malformed start is never valid", true, "BROKEN", {}, "2027-03-10 12:00", "status5"},
        {"a missing end is never valid", true, "NOEND", {}, "2027-03-10 12:00", "status5"},
        {"a window to the year 9999 never ends", true, "FOREVER", {}, "2261-12-31 23:59", "status6"},
        {"nor does one from the year 1 start late", true, "FOREVER", {}, "1700-01-01 00:00", "status6"},
        {"a window that ended before 1970", true, "OLD", {}, "2027-03-10 12:00", "status5"},
        {"is open in its own time", true, "OLD", {}, "1950-06-01 12:00", "status6"},
    };
    const CodeTable codes = Codes();
    for (const StatusCase& c : cases)
        EXPECT_EQ(promo::RedeemStatus(c.netStatus, c.code, codes, c.redeemed, At(c.now)), c.status) << c.what;
}

TEST(PromoStatus, TheEndMinuteLastsToItsLastSecond) {
    const CodeTable codes = Codes();
    const auto endMinute = At("2027-03-31 23:59");
    // The end names a whole minute, so 23:59:59 is still inside and the window closes 60 seconds
    // after 23:59:00. The start is exact: one second earlier is refused.
    EXPECT_EQ(promo::RedeemStatus(true, "SPRING", codes, {}, endMinute + std::chrono::seconds(59)), "status6");
    EXPECT_EQ(promo::RedeemStatus(true, "SPRING", codes, {}, endMinute + std::chrono::seconds(60)), "status5");
    EXPECT_EQ(promo::RedeemStatus(true, "SPRING", codes, {}, At("2027-03-01 10:00") - std::chrono::seconds(1)),
              "status5");
}

TEST(PromoStatus, TrimRemovesOnlyTheOuterWhiteSpace) {
    EXPECT_EQ(promo::TrimCode("  SPRING \t\n"), "SPRING");
    // Inner spaces stay, so a code typed with a gap is a different code.
    EXPECT_EQ(promo::TrimCode("SPR ING"), "SPR ING");
    EXPECT_EQ(promo::TrimCode(" \t "), "");
    EXPECT_EQ(promo::TrimCode(""), "");
}

TEST(PromoTime, ReadsOnlyTheExactFormat) {
    struct Case {
        const char* text;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"2027-03-01 10:00", true},
        {"2028-02-29 23:59", true},
        {"2027-02-29 10:00", false},
        {"2027-13-01 10:00", false},
        {"2027-03-01 24:00", false},
        {"2027-03-01 10:60", false},
        {"2027-03-01T10:00", false},
        {"2027-03-01 10:00 ", false},
        {" 2027-03-01 10:00", false},
        {"2027-3-1 10:00", false},
        {"27-03-01 10:00", false},
        {"2027-03-01 10:00:00", false},
        {"+027-03-01 10:00", false},
        {"", false},
        // Years the clock cannot hold stand at the ends of its range; a date that is no date
        // there is still refused.
        {"3024-12-31 23:59", true},
        {"9999-12-31 23:59", true},
        {"0001-01-01 00:00", true},
        {"1969-12-31 23:59", true},
        {"2261-12-31 23:59", true},
        {"9999-02-29 10:00", false},
        {"9996-02-29 10:00", true},
        {"0100-02-29 10:00", false},
        {"9999-12-31 24:00", false},
        {"0001-13-01 00:00", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ParsePromoTime(c.text).has_value(), c.valid) << c.text;
    EXPECT_EQ(FormatPromoTime(At("2030-12-31 23:59")), "2030-12-31 23:59");
}

}  // namespace
