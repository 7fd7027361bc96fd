// The browser build's own snprintf and strtod, which every part of the game compiled for
// the browser calls instead of the C library's (the build renames the calls: see the top
// CMakeLists.txt). The C library's pair brings all of its printf and scanf machinery, with
// long double arithmetic, into the module, some 25 kB of code; what the game and its JSON
// library ask of them is far less.
//
// snprintf writes text, characters and whole numbers (%s %c %d %i %u %x %X %o %p %%, with
// flags, width, precision and length); it has no floating point: a float conversion ends
// the text there. The game writes its floats through the JSON library's own digits.
// strtod reads a decimal number as JSON writes it (sign, digits, fraction, exponent) and
// leaves any other text unread; the browser's own reading of numbers makes the double,
// rounded as exactly as the C library's.

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <cstdlib>
#include <string>
#endif

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>

extern "C" int mathquiz_snprintf(char* out, std::size_t size, const char* format, ...);
extern "C" double mathquiz_strtod(const char* text, char** end);

namespace {

#ifdef __EMSCRIPTEN__
// The JavaScript number of the ASCII text (a decimal number, checked by the caller).
EM_JS(double, mq_number_of_text, (const char* text, int length), {
    var s = "";
    for (var i = 0; i < length; ++i)
        s += String.fromCharCode(HEAPU8[text + i]);
    return Number(s);
});
#else
// Built on the desktop only for the tests, which hold these against the C library's.
double mq_number_of_text(const char* text, int length) {
    return std::strtod(std::string(text, static_cast<std::size_t>(length)).c_str(), nullptr);
}
#endif

// Writes into the buffer while room is left and counts every character, as snprintf does.
class Output {
  public:
    Output(char* out, std::size_t size) : out_(out), size_(size) {}
    void Put(char c) {
        if (length_ + 1 < size_) {
            out_[length_] = c;
        }
        ++length_;
    }
    void Repeat(char c, int count) {
        for (int i = 0; i < count; ++i) {
            Put(c);
        }
    }
    int Finish() {
        if (size_ > 0) {
            out_[length_ < size_ ? length_ : size_ - 1] = '\0';
        }
        return static_cast<int>(length_);
    }

  private:
    char* out_;
    std::size_t size_;
    std::size_t length_ = 0;
};

struct Directive {
    bool left = false;   // '-'
    bool zero = false;   // '0'
    bool plus = false;   // '+'
    bool space = false;  // ' '
    bool alternate = false;
    int width = 0;
    int precision = -1;  // none
};

void WriteNumber(Output& out, const Directive& directive, std::uintmax_t magnitude, bool negative,
                 int base, bool upper, const char* prefix) {
    const char* digitsOf = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char digits[64];
    int count = 0;
    while (magnitude != 0) {
        digits[count++] = digitsOf[magnitude % static_cast<unsigned>(base)];
        magnitude /= static_cast<unsigned>(base);
    }
    const int least = directive.precision < 0 ? 1 : directive.precision;
    const int zeros = count < least ? least - count : 0;
    const char sign = negative ? '-' : directive.plus ? '+' : directive.space ? ' ' : '\0';
    int prefixLength = 0;
    while (prefix[prefixLength] != '\0') {
        ++prefixLength;
    }
    const int body = (sign != '\0' ? 1 : 0) + prefixLength + zeros + count;
    const int pad = directive.width > body ? directive.width - body : 0;
    const bool padZeros = directive.zero && !directive.left && directive.precision < 0;
    if (!directive.left && !padZeros) {
        out.Repeat(' ', pad);
    }
    if (sign != '\0') {
        out.Put(sign);
    }
    for (int i = 0; i < prefixLength; ++i) {
        out.Put(prefix[i]);
    }
    out.Repeat('0', zeros + (padZeros ? pad : 0));
    while (count > 0) {
        out.Put(digits[--count]);
    }
    if (directive.left) {
        out.Repeat(' ', pad);
    }
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

extern "C" int mathquiz_snprintf(char* out, std::size_t size, const char* format, ...) {
    Output text(out, size);
    va_list args;
    va_start(args, format);
    for (const char* f = format; *f != '\0'; ++f) {
        if (*f != '%') {
            text.Put(*f);
            continue;
        }
        Directive directive;
        for (++f;; ++f) {
            if (*f == '-') {
                directive.left = true;
            } else if (*f == '0') {
                directive.zero = true;
            } else if (*f == '+') {
                directive.plus = true;
            } else if (*f == ' ') {
                directive.space = true;
            } else if (*f == '#') {
                directive.alternate = true;
            } else {
                break;
            }
        }
        if (*f == '*') {
            directive.width = va_arg(args, int);
            if (directive.width < 0) {
                directive.left = true;
                directive.width = -directive.width;
            }
            ++f;
        } else {
            for (; IsDigit(*f); ++f) {
                directive.width = directive.width * 10 + (*f - '0');
            }
        }
        if (*f == '.') {
            ++f;
            directive.precision = 0;
            if (*f == '*') {
                const int precision = va_arg(args, int);
                directive.precision = precision < 0 ? -1 : precision;
                ++f;
            } else {
                for (; IsDigit(*f); ++f) {
                    directive.precision = directive.precision * 10 + (*f - '0');
                }
            }
        }
        // h -1, hh -2, l 1, ll and j 2; z and t as wide as size_t, which is a long here
        int longs = 0;
        for (;; ++f) {
            if (*f == 'h') {
                --longs;
            } else if (*f == 'l') {
                ++longs;
            } else if (*f == 'j') {
                longs = 2;
            } else if (*f == 'z' || *f == 't') {
                static_assert(sizeof(std::size_t) == sizeof(long));
                longs = 1;
            } else {
                break;
            }
        }
        const char conversion = *f;
        if (conversion == '%') {
            text.Put('%');
        } else if (conversion == 'd' || conversion == 'i') {
            const long long value = longs >= 2   ? va_arg(args, long long)
                                    : longs == 1 ? va_arg(args, long)
                                                 : va_arg(args, int);
            const long long narrowed = longs == -1   ? static_cast<short>(value)
                                       : longs <= -2 ? static_cast<signed char>(value)
                                                     : value;
            const std::uintmax_t magnitude = narrowed < 0
                                                 ? 0 - static_cast<std::uintmax_t>(narrowed)
                                                 : static_cast<std::uintmax_t>(narrowed);
            WriteNumber(text, directive, magnitude, narrowed < 0, 10, false, "");
        } else if (conversion == 'u' || conversion == 'x' || conversion == 'X' ||
                   conversion == 'o') {
            std::uintmax_t value = longs >= 2   ? va_arg(args, unsigned long long)
                                   : longs == 1 ? va_arg(args, unsigned long)
                                                : va_arg(args, unsigned int);
            if (longs == -1) {
                value = static_cast<unsigned short>(value);
            } else if (longs <= -2) {
                value = static_cast<unsigned char>(value);
            }
            const int base = conversion == 'u' ? 10 : conversion == 'o' ? 8 : 16;
            const char* prefix = "";
            if (directive.alternate && value != 0) {
                prefix = conversion == 'x' ? "0x" : conversion == 'X' ? "0X" : base == 8 ? "0" : "";
            }
            WriteNumber(text, directive, value, false, base, conversion == 'X', prefix);
        } else if (conversion == 'p') {
            const auto value = reinterpret_cast<std::uintptr_t>(va_arg(args, void*));
            WriteNumber(text, directive, value, false, 16, false, "0x");
        } else if (conversion == 'c') {
            const char c = static_cast<char>(va_arg(args, int));
            const int pad = directive.width > 1 ? directive.width - 1 : 0;
            text.Repeat(' ', directive.left ? 0 : pad);
            text.Put(c);
            text.Repeat(' ', directive.left ? pad : 0);
        } else if (conversion == 's') {
            const char* s = va_arg(args, const char*);
            if (s == nullptr) {
                s = "(null)";
            }
            int length = 0;
            while (s[length] != '\0' && (directive.precision < 0 || length < directive.precision)) {
                ++length;
            }
            const int pad = directive.width > length ? directive.width - length : 0;
            text.Repeat(' ', directive.left ? 0 : pad);
            for (int i = 0; i < length; ++i) {
                text.Put(s[i]);
            }
            text.Repeat(' ', directive.left ? pad : 0);
        } else {
            break;  // no floating point here (nor %n): the text ends
        }
    }
    va_end(args);
    return text.Finish();
}

extern "C" double mathquiz_strtod(const char* text, char** end) {
    const char* p = text;
    while (IsSpace(*p)) {
        ++p;
    }
    const char* start = p;
    if (*p == '+' || *p == '-') {
        ++p;
    }
    int digits = 0;
    bool nonzero = false;
    for (; IsDigit(*p); ++p, ++digits) {
        nonzero = nonzero || *p != '0';
    }
    if (*p == '.') {
        ++p;
        for (; IsDigit(*p); ++p, ++digits) {
            nonzero = nonzero || *p != '0';
        }
    }
    if (digits == 0) {
        if (end != nullptr) {
            *end = const_cast<char*>(text);
        }
        return 0.0;
    }
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-') {
            ++exponent;
        }
        if (IsDigit(*exponent)) {
            for (p = exponent; IsDigit(*p); ++p) {
            }
        }
    }
    if (end != nullptr) {
        *end = const_cast<char*>(p);
    }
    const double value = mq_number_of_text(start, static_cast<int>(p - start));
    if (std::isinf(value) || (value == 0.0 && nonzero)) {
        errno = ERANGE;  // too large, or too small, for a double
    }
    return value;
}
