#include "localization/StatTrackWord.h"

#include "localization/Localize.h"

std::string StatTrackWord() { return Localize("StatTrack"); }

std::string StatTrackPrefix() { return std::string("<color=") + StatTrackColor + ">" + StatTrackWord() + " </color>"; }
