/*
 * Bridges C++ calls to the page's JavaScript: an EM_JS function does the crossing, and a wrapper
 * in mathquiz::web turns C++ types into the numbers and pointers it takes. Strings coming back are
 * malloc'd on the JavaScript side and owned by the wrapper, which copies and frees them, through
 * Take for NUL-terminated texts and by length in StorageRead. Bools cross as 0 or 1, and `!!`
 * makes them JavaScript booleans again where the page is to get one.
 */
#include "frontend/web/Page.h"

#include <emscripten.h>

#include <cstdlib>

// Each function hands over to Module.page, the object the page's script sets up before
// the game starts. Texts go as pointer and length in bytes of UTF-8.

// clang-format off
EM_JS(int, mq_canvas_width, (), { return Module.page.canvas.width; });
EM_JS(int, mq_canvas_height, (), { return Module.page.canvas.height; });
EM_JS(double, mq_canvas_css_width, (), { return Module.page.canvas.clientWidth; });
EM_JS(double, mq_canvas_css_height, (), { return Module.page.canvas.clientHeight; });
// HEAPF32 is indexed by float, so the byte address is divided by 4: address 4096 becomes index
// 1024. `texts` stays as it is because HEAPU8 is indexed by byte.
EM_JS(void, mq_paint, (const float* commands, int count, const char* texts, int textsLength), {
    Module.page.paint(HEAPF32, HEAPU8, commands >> 2, count, texts, textsLength);
});
EM_JS(double, mq_text_width, (const char* text, int length, int pixelHeight, int bold), {
    return Module.page.textWidth(Module.page.text(HEAPU8, text, length), pixelHeight, bold);
});
EM_JS(double, mq_line_height, (int pixelHeight, int bold), {
    return Module.page.lineHeight(pixelHeight, bold);
});
// A read serves as the probe. An absent key (status 0) still counts as available; a negative
// status does not.
EM_JS(int, mq_storage_available, (), { return Module.page.storageRead("").status >= 0 ? 1 : 0; });
// Writes `status` on each call but `length` only when a text is found, so the caller sets `length`
// beforehand. The caller must free the result. The extra byte makes even an empty text a request
// for one byte, but it is not set to NUL, so the text has to be read by its length.
EM_JS(char*, mq_storage_read, (const char* key, int* status, int* length), {
    var found = Module.page.storageRead(UTF8ToString(key));
    HEAP32[status >> 2] = found.status;
    if (found.status <= 0) return 0;
    var bytes = Module.page.storageBytes(found.text);
    var pointer = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, pointer);
    HEAP32[length >> 2] = bytes.length;
    return pointer;
});
// The key ends at its first NUL, while the text goes by its byte count.
EM_JS(int, mq_storage_write, (const char* key, const char* text, int length), {
    return Module.page.storageWrite(UTF8ToString(key),
                                    Module.page.storageText(HEAPU8, text, length));
});
EM_JS(void, mq_storage_remove, (const char* key), {
    Module.page.storageRemove(UTF8ToString(key));
});
// allocateUTF8 returns a NUL-terminated copy from malloc, which Timestamp hands to Take to free;
// the other functions built on it work the same way.
EM_JS(char*, mq_timestamp, (), { return allocateUTF8(Module.page.timestamp()); });
EM_JS(char*, mq_language, (), { return allocateUTF8(navigator.language || ""); });
// get gives null for a missing name, which `||` turns into the empty string, so a missing
// parameter and an empty one look alike to the caller. URLSearchParams has already undone percent
// escapes and read "+" as a space.
EM_JS(char*, mq_parameter, (const char* name), {
    return allocateUTF8(new URLSearchParams(location.search).get(UTF8ToString(name)) || "");
});
// The "#" is cut first because URLSearchParams drops only a leading "?": from "#practice=3" it
// would otherwise make a parameter named "#practice".
EM_JS(char*, mq_fragment, (const char* name), {
    const hash = location.hash.startsWith("#") ? location.hash.substring(1) : "";
    return allocateUTF8(new URLSearchParams(hash).get(UTF8ToString(name)) || "");
});
EM_JS(char*, mq_page_address, (), { return allocateUTF8(location.origin + location.pathname); });
EM_JS(int, mq_share_text, (const char* text, int length), {
    return Module.page.share(Module.page.text(HEAPU8, text, length));
});
EM_JS(void, mq_open_in_new_tab, (const char* url, int length), {
    Module.page.openInNewTab(Module.page.text(HEAPU8, url, length));
});
EM_JS(void, mq_keep_screen_awake, (int awake), { Module.page.keepScreenAwake(!!awake); });
EM_JS(void, mq_play_sound, (int id, const char* clip, int loop), {
    Module.page.playSound(id, UTF8ToString(clip), !!loop);
});
EM_JS(void, mq_stop_sound, (int id), { Module.page.stopSound(id); });
EM_JS(void, mq_console, (const char* line, int length), {
    console.warn(Module.page.text(HEAPU8, line, length));
});
EM_JS(void, mq_text_field, (int shown, float x, float y, float w, float h, const char* text,
                           int length, int most), {
    Module.page.textField(!!shown, x, y, w, h, Module.page.text(HEAPU8, text, length), most);
});
EM_JS(void, mq_download, (const char* name, const char* text, int length), {
    Module.page.download(UTF8ToString(name), Module.page.text(HEAPU8, text, length));
});
EM_JS(void, mq_show_mirror, (const char* json, int length), {
    Module.page.mirror(Module.page.text(HEAPU8, json, length));
});
EM_JS(void, mq_announce, (const char* text, int length), {
    Module.page.announce(Module.page.text(HEAPU8, text, length));
});
EM_JS(void, mq_speak, (const char* text, int length, const char* language), {
    Module.page.speak(Module.page.text(HEAPU8, text, length), UTF8ToString(language));
});
EM_JS(int, mq_prefers_reduced_motion, (), { return Module.page.prefersReducedMotion() ? 1 : 0; });
EM_JS(void, mq_first_frame_drawn, (), { Module.page.firstFrameDrawn(); });
EM_JS(void, mq_frame_drawn, (float milliseconds), { Module.page.frameDrawn(milliseconds); });
// clang-format on

namespace mathquiz::web {
namespace {

// A text the page made with malloc, taken over and freed.
std::string Take(char* text) {
    // A null becomes the empty string, so callers need no check of their own.
    if (text == nullptr) {
        return {};
    }
    // Reads up to the first NUL, so it suits only terminated texts, and it must copy before the
    // free below.
    std::string copy(text);
    std::free(text);
    return copy;
}

}  // namespace

int CanvasWidth() {
    return mq_canvas_width();
}

int CanvasHeight() {
    return mq_canvas_height();
}

float CanvasCssWidth() {
    return static_cast<float>(mq_canvas_css_width());
}

float CanvasCssHeight() {
    return static_cast<float>(mq_canvas_css_height());
}

// `count` is in records, not floats, and the texts' size is in bytes, the unit of each record's
// textOffset and textLength.
void Paint(const float* commands, int count, const std::string& texts) {
    mq_paint(commands, count, texts.data(), static_cast<int>(texts.size()));
}

float TextWidth(std::string_view text, int pixelHeight, bool bold) {
    return static_cast<float>(
        mq_text_width(text.data(), static_cast<int>(text.size()), pixelHeight, bold ? 1 : 0));
}

float LineHeight(int pixelHeight, bool bold) {
    return static_cast<float>(mq_line_height(pixelHeight, bold ? 1 : 0));
}

bool StorageAvailable() {
    return mq_storage_available() != 0;
}

std::optional<std::string> StorageRead(const std::string& key) {
    // The stored text whole, NUL bytes and all; a lone surrogate comes as the bytes that
    // no UTF-8 reader takes (see the page's storageBytes).
    int status = 0;  // 1 found, 0 absent, -1 no storage
    int length = 0;
    char* text = mq_storage_read(key.c_str(), &status, &length);
    // Null stands for both an absent key and missing storage; the caller gets nullopt for either
    // and can tell them apart with StorageAvailable. A stored empty text comes back as an empty
    // string instead.
    if (text == nullptr) {
        return std::nullopt;
    }
    // Built by length, not through Take, which would cut the value at a NUL byte inside it.
    std::string value(text, static_cast<std::size_t>(length));
    std::free(text);
    if (status <= 0) {
        return std::nullopt;
    }
    return value;
}

bool StorageWrite(const std::string& key, const std::string& text) {
    // Any nonzero answer from the page counts as written.
    return mq_storage_write(key.c_str(), text.data(), static_cast<int>(text.size())) != 0;
}

void StorageRemove(const std::string& key) {
    mq_storage_remove(key.c_str());
}

std::string Timestamp() {
    return Take(mq_timestamp());
}

std::string Language() {
    return Take(mq_language());
}

std::string Parameter(const char* name) {
    return Take(mq_parameter(name));
}

std::string Fragment(const char* name) {
    return Take(mq_fragment(name));
}

std::string PageAddress() {
    return Take(mq_page_address());
}

int ShareText(const std::string& text) {
    return mq_share_text(text.data(), static_cast<int>(text.size()));
}

void OpenInNewTab(const std::string& url) {
    mq_open_in_new_tab(url.data(), static_cast<int>(url.size()));
}

void KeepScreenAwake(bool awake) {
    mq_keep_screen_awake(awake ? 1 : 0);
}

void PlaySound(int id, const std::string& clip, bool loop) {
    // The clip's name crosses NUL-terminated, unlike the texts sent with a length.
    mq_play_sound(id, clip.c_str(), loop ? 1 : 0);
}

void StopSound(int id) {
    mq_stop_sound(id);
}

void Console(const std::string& line) {
    mq_console(line.data(), static_cast<int>(line.size()));
}

void TextField(bool shown, float x, float y, float w, float h, const std::string& text, int most) {
    // The size passed is the text's bytes in UTF-8, whereas `most` counts characters: "ş" is 2
    // bytes but one character.
    mq_text_field(shown ? 1 : 0, x, y, w, h, text.data(), static_cast<int>(text.size()), most);
}

void Download(const std::string& name, const std::string& text) {
    mq_download(name.c_str(), text.data(), static_cast<int>(text.size()));
}

void ShowMirror(const std::string& json) {
    mq_show_mirror(json.data(), static_cast<int>(json.size()));
}

void Announce(const std::string& text) {
    mq_announce(text.data(), static_cast<int>(text.size()));
}

void Speak(const std::string& text, const std::string& language) {
    // The text goes by its length and the language up to its NUL, matching how mq_speak decodes
    // each.
    mq_speak(text.data(), static_cast<int>(text.size()), language.c_str());
}

bool PrefersReducedMotion() {
    // The JavaScript side has already reduced the page's answer to 1 or 0.
    return mq_prefers_reduced_motion() != 0;
}

void FirstFrameDrawn() {
    mq_first_frame_drawn();
}

void FrameDrawn(float milliseconds) {
    mq_frame_drawn(milliseconds);
}

}  // namespace mathquiz::web
