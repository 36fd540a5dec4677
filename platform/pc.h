// The stand-in PC: everything a program may call.
#pragma once
#include "bios.h"
#include "clock.h"
#include "conio.h"
#include "cp866.h"
#include "files.h"
#include "keyboard.h"
#include "program.h"
#include "random.h"
#include "speaker.h"
#include "text_adapter.h"
