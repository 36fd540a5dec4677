// The console library: text window, colours, cursor, formatted output, screen rectangles.
#pragma once
#include <cstdarg>
#include <cstdint>

namespace pc {

void window(int left, int top, int right, int bottom);  // 1-based, inclusive
void gotoxy(int x, int y);                              // 1-based, within the text window
int wherex();
int wherey();
void textattr(int attr);
void textcolor(int color);
void textbackground(int color);
void highvideo();
void normvideo();
int CurrentTextAttr();
void clrscr();
void clreol();
int putch(int ch);
int cputs(const char* s);
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int gettext(int left, int top, int right, int bottom, void* dest);
int puttext(int left, int top, int right, int bottom, const void* source);

// Standard output of the old PC: BIOS teletype output at the cursor (CR, LF as CR LF, BS, bell, scroll).
int StdoutPutc(int ch);
int puts(const char* s);
int printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int vprintf(const char* format, va_list args);

// Conio state back to its start (tests).
void ResetConsole();

}  // namespace pc
