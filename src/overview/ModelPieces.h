#pragma once
// The names of the pieces a model of the item set carries, shared by the scene that builds them and
// the rules that dress them: a weapon's StatTrack counter and the charm model's own body.
namespace modelpieces {

inline constexpr const char* StatTrackCounter = "StatTrack";
inline constexpr const char* CharmBody = "Body";

}  // namespace modelpieces
