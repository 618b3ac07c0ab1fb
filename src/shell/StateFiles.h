#pragma once
// The two files the start screen reads: settings (FRBgame.ini) and teams (teams.txt).
#include "state/SettingsFile.h"
#include "state/TeamFile.h"
