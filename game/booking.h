#pragma once

#include "cards/hand_classes.h"
#include "players/player_record.h"
#include "runtime/oledate.h"

namespace game {

// What a hand does to the current record between two saves: the stake comes off the
// balance at the deal, and the settled hand is booked at the draw. Nothing is saved.
void takeStake(players::PlayerRecord& rec);
// Books a settled hand: its pay from the pay table, its counters and, for the top three
// classes, `now` as the date of the win.
void bookHand(players::PlayerRecord& rec, cards::HandClass handClass, runtime::OleDate now);

} // namespace game
