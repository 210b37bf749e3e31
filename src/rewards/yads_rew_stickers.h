#pragma once
// The rewarded ad that grants one of two sticker items, the rarer one seldom.
#include "rewards/NamedItemPlacement.h"

class yads_rew_stickers : public NamedItemPlacement<yads_rew_stickers, rewards::StickerReward> {};
