#include "clock/paint_clock.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "clock/clock_colour.h"
#include "clock/clock_labels.h"
#include "clock/clock_layout.h"
#include "clock/desktop_look.h"
#include "clock/line_texts.h"
#include "clock/outlined_face.h"
#include "clock/text_outline.h"
#include "core/date_text.h"
#include "core/number_text.h"
#include "core/time_rate.h"
#include "settings/clock_settings.h"
#include "win32/handle_owners.h"

ClockTicks NowSnapshot = 0;

namespace {
LOGFONTA ClockFont;

// Shift-JIS, the encoding of every Japanese text of the clock face.
constexpr UINT kClockTextCodePage = 932;
constexpr std::size_t kWideTextSize = 64;  // more than any clock text or label holds

// Draws a Shift-JIS (or plain ASCII) text. Converting it to UTF-16 shows the Japanese texts on
// every system, not only where the ANSI code page happens to be 932.
void DrawClockText(HDC dc, int x, int y, UINT alignment, const char* text, std::size_t length) {
  SetTextAlign(dc, alignment);
  const int byteCount = static_cast<int>(length < kWideTextSize ? length : kWideTextSize);
  wchar_t wide[kWideTextSize];
  const int wideCount = WidenClockText(text, byteCount, wide, static_cast<int>(kWideTextSize));
  if (wideCount > 0) {
    TextOutW(dc, x, y, wide, wideCount);
  } else {
    TextOutA(dc, x, y, text, byteCount);
  }
}

void FillClockFont(std::int16_t textHeight) {
  ClockFont.lfHeight = textHeight;
  ClockFont.lfWidth = 0;
  ClockFont.lfWeight = Settings.Bold != 0 ? FW_BOLD : FW_NORMAL;
  ClockFont.lfItalic = static_cast<BYTE>(Settings.Italic);
  ClockFont.lfUnderline = static_cast<BYTE>(Settings.Underline);
  // See-through leaves out the pixels of the colour key alone: an antialiased edge, a blend of
  // text and key, would show as a fringe of the background colour round every letter.
  ClockFont.lfQuality = Settings.SeeThrough != 0 ? NONANTIALIASED_QUALITY : DEFAULT_QUALITY;
  // The face field holds 31 characters and the terminator; a longer name is cut.
  constexpr std::size_t kFaceLength = LF_FACESIZE - 1;
  std::size_t i = 0;
  for (; i < kFaceLength && i < kFontNameSize && Settings.FontName[i] != '\0'; ++i) {
    ClockFont.lfFaceName[i] = Settings.FontName[i];
  }
  ClockFont.lfFaceName[i] = '\0';
}

// One clock line: the date text ends at the split point and the time text starts there, both
// aligned on the line's edge (its bottom for line 1, its top for line 2).
void DrawDateAndTime(HDC dc, std::int32_t splitX, std::int32_t y, UINT edge, ClockDate date,
                     double rate) {
  char dateText[kClockTextSize];
  char timeText[kClockTextSize];
  std::uint16_t dateLength = 0;
  std::uint16_t timeLength = 0;
  FormatDateTime(date, dateText, dateLength, timeText, timeLength, rate, Settings.TimeFormat,
                 Settings.Language);
  DrawClockText(dc, splitX, y, TA_RIGHT | edge, dateText, dateLength);
  DrawClockText(dc, splitX, y, TA_LEFT | edge, timeText, timeLength);
}

// A text's own colour, or the one ink of the outline's mask.
COLORREF TextColour(std::uint32_t own, std::optional<COLORREF> ink) {
  return ink ? *ink : ClockColour(own);
}

void DrawThisComputerLine(HDC dc, const ClockFaceLayout& layout, bool withLabel,
                          const ClockFaceTimes& times, std::optional<COLORREF> ink = std::nullopt) {
  SetTextColor(dc, TextColour(Settings.FontColor0, ink));
  if (withLabel) {
    char label[kLabelTextSize];
    const std::size_t length = FormatThisLabel(label, Settings.BASE, Settings.Language);
    DrawClockText(dc, layout.LabelX, layout.Label1Bottom, TA_LEFT | TA_BOTTOM, label, length);
  }
  // This computer's clock is the reference: rate 0 keeps whole seconds.
  DrawDateAndTime(dc, layout.SplitX, layout.Line1Bottom, TA_BOTTOM, times.ThisDate, 0.0);
}

// Fills the rows of one text line, from top down by the font's cell height and from left to
// right, with the text background colour.
void ClearTextBand(HDC dc, int left, int top, int right) {
  TEXTMETRICW metrics{};
  if (!GetTextMetricsW(dc, &metrics)) return;
  const RECT band{left, top, right, top + metrics.tmHeight};
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &band, nullptr, 0, nullptr);
}

// The other party's label holds the rate, so its length follows the speed, and the speed page
// repaints the face without erasing it: its band is cleared to the client's right edge first,
// so a shorter label leaves nothing of a longer one behind. On a fresh background the band is
// of that colour already and the face stays as it was. (This computer's label changes only with
// the base frame and the language, whose changes repaint the face on a fresh background.) The
// outlined face, drawn afresh on a transparent background, has nothing to clear.
void DrawOtherPartyLine(HDC dc, const ClockFaceLayout& layout, int clientRight, bool withLabel,
                        const ClockFaceTimes& times, std::optional<COLORREF> ink = std::nullopt) {
  SetTextColor(dc, TextColour(Settings.FontColor1, ink));
  if (withLabel) {
    char percent[kRateTextSize];
    FormatRatePercent(percent, times.TimeRate);
    char label[kLabelTextSize];
    const std::size_t length = FormatOtherLabel(label, Settings.BASE, Settings.Language, percent);
    if (GetBkMode(dc) == OPAQUE) ClearTextBand(dc, layout.LabelX, layout.Label2Top, clientRight);
    DrawClockText(dc, layout.LabelX, layout.Label2Top, TA_LEFT | TA_TOP, label, length);
  }
  DrawDateAndTime(dc, layout.SplitX, layout.Line2Top, TA_TOP, times.OtherDate, times.TimeRate);
}

// --- The outlined face (see-through with the outline on).

// What the window shows of each line: a repaint of one line draws the other too, as it stands,
// for the rows where the rings of both meet.
struct ShownLines {
  unsigned Lines = 0;
  ClockFaceTimes Times{};
};
ShownLines Shown;

void RememberShown(unsigned lines, const ClockFaceTimes& times) {
  if ((lines & kThisComputerLine) != 0) Shown.Times.ThisDate = times.ThisDate;
  if ((lines & kOtherPartyLine) != 0) Shown.Times.OtherDate = times.OtherDate;
  Shown.Lines |= lines;
}

// Every text of the face: the lines at their times, each with its label where the face has room
// for labels. A label's text changes only with settings that repaint the face whole, so drawing
// it again beside a line gives the pixels that the last full repaint left.
class OutlinedTexts final : public FaceTexts {
 public:
  OutlinedTexts(const ClockFaceLayout& layout, int clientRight, unsigned lines,
                const ClockFaceTimes& times)
      : layout_(layout), clientRight_(clientRight), lines_(lines), times_(times) {}
  void Draw(HDC dc, std::optional<COLORREF> ink) const override {
    if ((lines_ & kThisComputerLine) != 0) {
      DrawThisComputerLine(dc, layout_, layout_.LabelsAllowed, times_, ink);
    }
    if ((lines_ & kOtherPartyLine) != 0) {
      DrawOtherPartyLine(dc, layout_, clientRight_, layout_.LabelsAllowed, times_, ink);
    }
  }

 private:
  const ClockFaceLayout& layout_;
  int clientRight_;
  unsigned lines_;
  const ClockFaceTimes& times_;
};

// The rows that a drawing of the chosen lines changes: the whole face for a full repaint, else
// each chosen line's band and the reach of its ring above and below it.
RECT OutlinedArea(const RECT& client, const ClockFaceLayout& layout, unsigned lines,
                  LabelMode labels, int ringWidth) {
  if (labels == LabelMode::Drawn) return client;
  const bool line1 = (lines & kThisComputerLine) != 0;
  const bool line2 = (lines & kOtherPartyLine) != 0;
  if (!line1 && !line2) return RECT{};
  const LineRows first =
      LineTextRows(layout, client.bottom, line1 ? ClockLine::ThisComputer : ClockLine::OtherParty);
  const LineRows last =
      LineTextRows(layout, client.bottom, line2 ? ClockLine::OtherParty : ClockLine::ThisComputer);
  return RECT{client.left, std::max<LONG>(client.top, first.Top - ringWidth), client.right,
              std::min<LONG>(client.bottom, last.Bottom + ringWidth)};
}

// Draws the chosen lines with the outline; false when it cannot, and nothing is drawn.
bool DrawOutlinedFace(HDC dc, const RECT& client, const ClockFaceLayout& layout, unsigned lines,
                      LabelMode labels, const ClockFaceTimes& times) {
  ClockFaceTimes drawn = times;
  if ((lines & kThisComputerLine) == 0) drawn.ThisDate = Shown.Times.ThisDate;
  if ((lines & kOtherPartyLine) == 0) drawn.OtherDate = Shown.Times.OtherDate;
  const RingLook look{FaceBackground(Settings), OutlineColour(Settings),
                      OutlineWidth(layout.TextHeight)};
  const OutlinedTexts texts(layout, client.right, lines | Shown.Lines, drawn);
  return DrawRingedTexts(dc, OutlinedArea(client, layout, lines, labels, look.Width), look, texts);
}
}  // namespace

int WidenClockText(const char* text, int length, wchar_t* wide, int wideSize) {
  return MultiByteToWideChar(kClockTextCodePage, 0, text, length, wide, wideSize);
}

void ResetClockFont() {
  ClockFont = LOGFONTA{};
  ClockFont.lfCharSet = DEFAULT_CHARSET;
  ClockFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  ClockFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  ClockFont.lfQuality = DEFAULT_QUALITY;
}

ClockFaceTimes ReadClockFaceTimes() {
  CurrentTicks(NowSnapshot);
  return ClockFaceTimesAt(NowSnapshot);
}

ClockFaceTimes ClockFaceTimesAt(ClockTicks now) {
  ClockFaceTimes times{};
  times.Now = now;
  times.TimeRate = ComputeTimeRate(Settings.Speed, Settings.BASE);
  TicksToDate(times.ThisDate, now);
  times.OtherTime = ProjectOtherTime(now, Settings.StartTime, times.TimeRate);
  TicksToDate(times.OtherDate, times.OtherTime);
  return times;
}

void DrawClockFace(HDC dc, const RECT& client, unsigned lines, LabelMode labels,
                   const ClockFaceTimes& times) {
  const ClockFaceLayout layout = ClockLayout(client.right - client.left, client.bottom - client.top,
                                             Settings.FontSize, Settings.BASE);
  FillClockFont(layout.TextHeight);
  // A font that cannot be made leaves the context's current font in use.
  const FontObject font(CreateFontIndirectA(&ClockFont));
  const SelectedObject selectedFont(dc, font.Get());
  if (OutlineShown(Settings) && DrawOutlinedFace(dc, client, layout, lines, labels, times)) return;
  // Opaque text boxes of the background colour cover what the line showed before.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, FaceBackground(Settings));

  const bool drawLabels = labels == LabelMode::Drawn && layout.LabelsAllowed;
  if ((lines & kThisComputerLine) != 0) DrawThisComputerLine(dc, layout, drawLabels, times);
  if ((lines & kOtherPartyLine) != 0) {
    DrawOtherPartyLine(dc, layout, client.right, drawLabels, times);
  }
}

void PaintClock(HWND window, PaintReason reason, unsigned lines, const ClockFaceTimes& times) {
  RECT client{};
  GetClientRect(window, &client);
  if (reason == PaintReason::Message) {
    const PaintContext dc(window);
    if (dc.Get() != nullptr) DrawClockFace(dc.Get(), client, lines, LabelMode::Drawn, times);
  } else {
    const WindowContext dc(window);
    if (dc.Get() != nullptr) DrawClockFace(dc.Get(), client, lines, LabelMode::Omitted, times);
  }
  RememberShown(lines, times);
}

void PrintClock(HWND window, HDC dc, LPARAM options) {
  const ClockFaceTimes times = ReadClockFaceTimes();
  RECT client{};
  GetClientRect(window, &client);
  if ((options & PRF_ERASEBKGND) != 0) {
    const BrushObject background(CreateSolidBrush(FaceBackground(Settings)));
    if (background.Get() != nullptr) FillRect(dc, &client, background.Get());
  }
  DrawClockFace(dc, client, kBothLines, LabelMode::Drawn, times);
}
