#pragma once
// The program boots the game built by game/app.
#include "game/app/game_boot.h"
