#pragma once

#include <optional>

class HomeState;

// While some story steps wait for the player to go to the market, a tap on it calls character 10
// there and the story goes on at a step of its own. The step it goes on at, or none when the tap
// is the market's own.
std::optional<int> marketCallStep(const HomeState& state);

// The story has called character 10 to the market: the story waits for it there, and it leaves
// its post (a descent's haul included) to walk to it.
void sendTenToMarket(HomeState& state);
