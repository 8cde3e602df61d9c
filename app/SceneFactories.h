#pragma once

// Registers the game's scenes with the router: the title, the loading scene, the opening
// cut-scene, the home base and the map. The battle registers when it lands.
void registerGameScenes();
