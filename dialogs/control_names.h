#pragma once
// The names a screen reader speaks for the controls of the dialogs. Buttons, check boxes and
// statics are named by their own text, as the platform names them. A read-only field is named
// by the text it shows, without its padding. Scroll bars, up-down controls, list and combo boxes
// have no text of their own: they take the label that stands before them in the template's order,
// as the platform's rule on Windows does (Wine's oleacc names none of them and no platform
// annotation works there, so the dialogs answer for these controls themselves). A tab strip is
// named by the label of its selected tab, the page on show, so that a reader hears which page a
// switch brought rather than the strip's template text.
#include <cstddef>

enum class NameSource { Platform, OwnText, LabelBefore, SelectedTab };

// By the control's window class name (any case) and, for an edit field, whether it is
// read-only.
NameSource NameSourceFor(const char* className, bool readOnly);

// Whether a text marks its mnemonic with "&" (a label does, an edit field's text does not).
enum class Mnemonics { Marked, Plain };

// A text as a name: the mnemonic marks of a marked text left off ("&&" stays one "&"), each run
// of blanks and line breaks as one blank, and none at either end. Writes at most size bytes,
// the terminator included, and returns the length.
std::size_t SpokenName(const char* text, Mnemonics mnemonics, char* name, std::size_t size);
