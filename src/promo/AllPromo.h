#pragma once
// The promo-code list as the web host serves it: codes, their validity windows and what each
// grants. Parsing is all-or-nothing: text that is not the list yields no list at all.
#include <optional>
#include <string>
#include <vector>

struct AllPromo {
    struct Promocode {
        std::string promo;
        std::string start;  // "yyyy-MM-dd HH:mm", UTC
        std::string end;
        double gold = 0;
        double coin = 0;
    };

    std::vector<Promocode> promocodes;
};

// None unless the text is a JSON object whose "promocodes" is an array of objects. A member of
// the wrong type keeps its default, as the serialiser that writes the list would leave it.
std::optional<AllPromo> ParseAllPromo(const std::string& text);
// Indented, one member per line, members in the order the list file uses.
std::string ToPrettyJson(const AllPromo& list);
