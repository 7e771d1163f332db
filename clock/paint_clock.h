#pragma once
// The clock face: both clock lines of the window and, on full repaints, their labels.
#include <windows.h>

#include "core/clock_ticks.h"

// Bits of the lines argument.
constexpr unsigned kThisComputerLine = 1;
constexpr unsigned kOtherPartyLine = 2;
constexpr unsigned kBothLines = kThisComputerLine | kOtherPartyLine;

// The wall clock as read by the latest repaint; the start-time page takes it as the present.
extern ClockTicks NowSnapshot;

// The two moments a repaint shows, read once per repaint.
struct ClockFaceTimes {
  ClockTicks Now;
  ClockTicks OtherTime;
  ClockDate ThisDate;
  ClockDate OtherDate;
  double TimeRate;
};

// A clock text (Shift-JIS or plain ASCII) of length bytes as UTF-16 in wide, which holds
// wideSize characters; the count of characters, 0 when it cannot be converted.
int WidenClockText(const char* text, int length, wchar_t* wide, int wideSize);

// Zeroes the clock font description; start-up calls it once before the window exists.
void ResetClockFont();

// Reads the wall clock into NowSnapshot and projects the other party's clock from it.
ClockFaceTimes ReadClockFaceTimes();

// The two moments the face shows at now, with the stored speed and start time; NowSnapshot
// stays as it is.
ClockFaceTimes ClockFaceTimesAt(ClockTicks now);

// Whether a drawing of the face also draws the labels: a repaint does, a timer tick does not.
enum class LabelMode { Drawn, Omitted };

// Draws the chosen lines (and the labels, when asked for and the client is tall enough) into
// dc for a client rectangle whose left and top are 0. Every way of drawing the face ends here:
// a repaint, a timer tick, or a print into a memory bitmap.
void DrawClockFace(HDC dc, const RECT& client, unsigned lines, LabelMode labels,
                   const ClockFaceTimes& times);

// What asks for a repaint: a WM_PAINT, answered with labels through BeginPaint, or a refresh
// timer, answered without labels through GetDC.
enum class PaintReason { Message, Timer };

// Repaints the chosen lines of window as they stand at times, as the reason asks. A WM_PAINT
// passes a fresh reading (ReadClockFaceTimes); a refresh timer the reading that also tells it
// when to come again.
void PaintClock(HWND window, PaintReason reason, unsigned lines, const ClockFaceTimes& times);

// WM_PRINTCLIENT: the whole face with labels into dc, on the background when asked to erase.
void PrintClock(HWND window, HDC dc, LPARAM options);
