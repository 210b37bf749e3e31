#pragma once
// The promo-code list as the web host serves it: codes, their validity windows and what each
// grants. Text that is not the list yields no list at all; an entry that would take currency
// away (a negative amount) is left out alone, and the rest of the list stays usable.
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

// What reading a list found wrong, for the log.
struct PromoListNotes {
    // Why the text is not a list; empty when it is one.
    std::string problem;
    // One line per entry left out, naming its code.
    std::vector<std::string> leftOut;
};

// None unless the text is a JSON object whose "promocodes" is an array of objects. A member of
// the wrong type keeps its default, as the serialiser that writes the list would leave it.
std::optional<AllPromo> ParseAllPromo(const std::string& text, PromoListNotes* notes = nullptr);
// Indented, one member per line, members in the order the list file uses.
std::string ToPrettyJson(const AllPromo& list);
