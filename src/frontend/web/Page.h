#pragma once
// What the game asks of the page it runs in. Each call goes to the page's own script
// (mathquiz.js), which holds the canvas, the fonts, the sound and the storage.

#include <optional>
#include <string>
#include <string_view>

#include "frontend/web/PaintRecord.h"

namespace mathquiz::web {

// The canvas's size in device pixels.
int CanvasWidth();
int CanvasHeight();
// The canvas's size in CSS pixels, from which the view takes its size.
float CanvasCssWidth();
float CanvasCssHeight();

// Draws one frame: `count` paint records of kPaintStride floats each, their texts in
// `texts`.
void Paint(const float* commands, int count, const std::string& texts);

float TextWidth(std::string_view text, int pixelHeight, bool bold);
float LineHeight(int pixelHeight, bool bold);

// localStorage; unavailable when the browser keeps none for the page (or refuses it).
bool StorageAvailable();
std::optional<std::string> StorageRead(const std::string& key);
bool StorageWrite(const std::string& key, const std::string& text);
void StorageRemove(const std::string& key);
// The time now as "20260101-120000", UTC.
std::string Timestamp();

// The page's language (navigator.language), such as "tr-TR".
std::string Language();
// The page address's parameter of that name, or the empty string.
std::string Parameter(const char* name);

// The parameter of that name in the address's fragment ("#practice=..."), or the empty
// string.
std::string Fragment(const char* name);
// The page's address without its query and fragment.
std::string PageAddress();
// Gives a link to the system's share sheet where the browser has one (2), else to the
// clipboard (1); 0 where it has neither.
int ShareText(const std::string& text);

void OpenInNewTab(const std::string& url);
void KeepScreenAwake(bool awake);

// Sound: one id per sound source; the page plays the clips the worker made.
void PlaySound(int id, const std::string& clip, bool loop);
void StopSound(int id);

// A screen reader's share of the page: the mirror of the screen (Mirror.h's JSON), a
// text for the polite live region, a text to read aloud in a language ("tr", "en"), and
// whether the browser asks for reduced motion.
void ShowMirror(const std::string& json);
void Announce(const std::string& text);
void Speak(const std::string& text, const std::string& language);
bool PrefersReducedMotion();

// One line of diagnostics, to the browser's console.
void Console(const std::string& line);

// The page's own text field over the canvas, where the game's field is (device pixels of
// the canvas), holding text and taking at most `most` characters; hidden when not shown.
// What is typed comes back through mq_text_input, Enter through mq_text_submit.
void TextField(bool shown, float x, float y, float w, float h, const std::string& text, int most);
// Hands the player a file as a download.
void Download(const std::string& name, const std::string& text);

// The first frame is on the canvas.
void FirstFrameDrawn();
// A frame was drawn; it took that many milliseconds of the main thread, the game's step
// and the drawing together.
void FrameDrawn(float milliseconds);

}  // namespace mathquiz::web
