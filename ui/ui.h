// The text-mode framework: everything a program calls.
#pragma once
#include "cursor.h"
#include "editor.h"
#include "frame.h"
#include "globals.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "screen.h"
#include "screen_save.h"
#include "settings.h"
#include "status_bar.h"
#include "window.h"
