#pragma once

namespace zyla {

class Driver;

// "trips N": that many round trips from the home screen by taps alone: to the closet and back, to the store and back,
// and into a level and out of it. Answers `census`: the objects, routines, listeners and resident bytes at the start
// and after each tenth of the trips, each also with the trips made so far.
void AddRoundTripCommand(Driver& aDriver);

}  // namespace zyla
