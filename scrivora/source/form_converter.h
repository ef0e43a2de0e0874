#pragma once
// Conversion of a binary form file (a 16-bit resource holding a "TPF0" component stream)
// into its text form, lines ended by CR LF.
#include "platform/short_text.h"

#include <string>
#include <string_view>

inline constexpr char kInvalidStreamFormat[] = "Invalid stream format";
// Nesting of components and lists beyond this is not a form but damaged data.
inline constexpr int kMaxFormNesting = 64;
// Far beyond any real form; bounds the memory a damaged or hostile file can claim (deep
// indentation multiplies the text of one byte more than a hundredfold).
inline constexpr std::size_t kMaxFormFileSize = 16u << 20;
inline constexpr std::size_t kMaxFormTextSize = 64u << 20;

struct FormTextResult {
    bool ok = false;
    std::string text;   // the whole text form when ok
    std::string error;  // why the bytes are no form otherwise
};

// Converts the bytes of a whole form file. Anything malformed (a bad header or signature,
// an unknown value type, data cut short, counts beyond the data, nesting past
// kMaxFormNesting, text past kMaxFormTextSize) fails with kInvalidStreamFormat.
FormTextResult ConvertFormBytes(std::string_view bytes);

// Reads the form file `name` (its extension taken as ".DFM", found without regard to letter
// case), converts it and writes the text beside it with the extension ".SKT"; that name goes
// to FormTextFileName, also when the conversion fails. The text file is replaced only when
// the whole conversion succeeds, so a failure leaves an earlier text file as it was. A text
// file name longer than FormTextFileName holds fails without reading or writing anything.
bool ConvertFormToText(const std::string& name, ShortText<128>& FormTextFileName);
