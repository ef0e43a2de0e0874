/*
 * Turns a binary form into its text form in one forward pass over the bytes. ConvertFormToText
 * settles the file names, reads the form whole and hands the bytes to ConvertFormBytes, which runs
 * a FormTextWriter over them. The writer steps over the resource header, then descends through
 * components, properties and values, with position_ as the shared read cursor and text_ as the
 * growing output. A read past the data throws InvalidStream, which ConvertFormBytes turns into a
 * failed result, so the output file is touched only after a complete conversion.
 */
#include "form_converter.h"

#include "extended_real.h"
#include "platform/file_names.h"
#include "platform/pascal_text.h"

#include <QFile>
#include <QSaveFile>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// The values are the type bytes of the stream itself and cannot be renumbered. vaNull doubles as
// the end marker that AtEndMarker looks for.
enum ValueType : std::uint8_t {
    vaNull = 0, vaList = 1, vaInt8 = 2, vaInt16 = 3, vaInt32 = 4, vaExtended = 5,
    vaString = 6, vaIdent = 7, vaFalse = 8, vaTrue = 9, vaBinary = 10, vaSet = 11,
};

constexpr std::uint16_t kRawDataResource = 10;
constexpr std::size_t kResourceNameWindow = 79;
constexpr std::size_t kBinaryRowBytes = 32;
constexpr char kLineEnd[] = "\r\n";

struct InvalidStream {};

// Reads the component stream and writes its text; throws InvalidStream on anything that
// does not fit the format, so no partial text escapes.
class FormTextWriter {
public:
    explicit FormTextWriter(std::string_view data) : data_(data) {}

    // Good for one call per writer: text_ is moved out and position_ stays behind the root
    // component.
    std::string Convert()
    {
        ReadHeader();
        WriteComponent(0);
        return std::move(text_);
    }

private:
    void ReadHeader()
    {
        if (ReadByte() != 0xFF || ReadUnsigned(2) != kRawDataResource) throw InvalidStream{};
        const std::string_view window = data_.substr(0, kResourceNameWindow);
        const std::size_t nameEnd = window.find('\0', 3);
        if (nameEnd == std::string_view::npos) throw InvalidStream{};
        // The name starts at offset 3, so nameEnd - 3 is its length; the 10 covers the 3 bytes
        // before it, its closing 0, 2 bytes of flags and 4 of data size. A 6-character name has
        // its 0 at offset 9 and puts the signature at 16. The sum may lie past the data, which the
        // next ReadBytes detects.
        position_ = (nameEnd - 3) + 10;
        if (ReadBytes(4) != "TPF0") throw InvalidStream{};
    }

    // Properties run up to a 0 byte, child components up to another. One 0 can end either list
    // because each entry begins with the length byte of a name, so 0 would be an empty name. The
    // nesting check comes before any reading and bounds the recursion.
    void WriteComponent(int level)
    {
        CheckNesting(level);
        const std::string className = ReadShortString();
        const std::string name = ReadShortString();
        Indent(level);
        text_ += "object ";
        if (!name.empty()) text_ += name + ": ";
        text_ += className + kLineEnd;
        while (!AtEndMarker()) {
            Indent(level + 1);
            text_ += ReadShortString() + " = ";
            WriteValue(level + 1);
            text_ += kLineEnd;
        }
        while (!AtEndMarker()) WriteComponent(level + 1);
        Indent(level);
        text_ += std::string("end") + kLineEnd;
    }

    // A value standing at `level`: list elements and binary rows go one level deeper.
    void WriteValue(int level)
    {
        // Integers are read unsigned and then narrowed to their signed width to regain the sign:
        // the byte FF after vaInt8 reads as 255 and becomes -1.
        switch (ReadByte()) {
        case vaList: WriteList(level); break;
        case vaInt8: text_ += IntToStr(static_cast<std::int8_t>(ReadUnsigned(1))); break;
        case vaInt16: text_ += IntToStr(static_cast<std::int16_t>(ReadUnsigned(2))); break;
        case vaInt32: text_ += IntToStr(static_cast<std::int32_t>(ReadUnsigned(4))); break;
        case vaExtended: WriteExtended(); break;
        case vaString: WriteQuoted(ReadShortString()); break;
        case vaIdent: text_ += ReadShortString(); break;
        case vaFalse: text_ += "False"; break;
        case vaTrue: text_ += "True"; break;
        case vaBinary: WriteBinary(level); break;
        case vaSet: WriteSet(); break;
        default: throw InvalidStream{};  // no value, or a type the format does not know
        }
    }

    void WriteList(int level)
    {
        // Lists recurse through WriteValue, so they need the bound too; level carries on from the
        // enclosing component, and both kinds of nesting use up the same limit.
        CheckNesting(level + 1);
        text_ += "(";
        while (!AtEndMarker()) {
            text_ += kLineEnd;
            Indent(level + 1);
            WriteValue(level + 1);
        }
        text_ += ")";
    }

    void WriteExtended()
    {
        ExtendedBytes bytes;
        std::memcpy(bytes.data(), ReadBytes(bytes.size()).data(), bytes.size());
        text_ += ExtendedToText(bytes);
    }

    // Printable runs between quotes; control characters and the quote as #code.
    void WriteQuoted(const std::string& value)
    {
        if (value.empty()) {
            text_ += "''";
            return;
        }
        // True while a quote is open; a quote is written at each change between plain and coded
        // characters. The text It's opens a run for It, closes it for #39 and opens another for s,
        // giving 'It'#39's'.
        bool inRun = false;
        for (const char c : value) {
            // Where char is signed, characters from 128 up would be negative without this cast and
            // would be taken for control characters.
            const auto code = static_cast<unsigned char>(c);
            const bool plain = code >= 32 && c != '\'';
            if (plain != inRun) {
                text_ += '\'';
                inRun = plain;
            }
            if (plain) text_ += c;
            else text_ += "#" + IntToStr(code);
        }
        if (inRun) text_ += '\'';
    }

    void WriteBinary(int level)
    {
        const std::uint32_t count = ReadUnsigned(4);
        // A count beyond the remaining data throws here, before any digit is written.
        const std::string_view bytes = ReadBytes(count);
        static constexpr char kHexDigits[] = "0123456789ABCDEF";
        text_ += "{";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Fewer than 32 bytes stay on the property's line. From 32 up each row, the first
            // included, starts on its own line: 40 bytes give rows of 32 and 8.
            if (bytes.size() >= kBinaryRowBytes && i % kBinaryRowBytes == 0) {
                text_ += kLineEnd;
                Indent(level + 1);
            }
            const auto byte = static_cast<unsigned char>(bytes[i]);
            text_ += kHexDigits[byte >> 4];
            text_ += kHexDigits[byte & 0x0F];
        }
        text_ += "}";
    }

    // The elements are short strings ended by an empty one, so the end needs no separate marker
    // check.
    void WriteSet()
    {
        text_ += "[";
        for (bool first = true;; first = false) {
            const std::string element = ReadShortString();
            if (element.empty()) break;
            if (!first) text_ += ", ";
            text_ += element;
        }
        text_ += "]";
    }

    // Consumes the 0 byte that ends properties, children and list elements.
    bool AtEndMarker()
    {
        // PeekByte throws at the end of the data, so a loop waiting for the marker cannot run on.
        // Any other byte stays unread, as the type or length byte of the next item.
        if (PeekByte() != vaNull) return false;
        ++position_;
        return true;
    }

    static void CheckNesting(int level)
    {
        if (level > kMaxFormNesting) throw InvalidStream{};
    }

    // Every line starts here, so the text can outgrow its bound by one line at most.
    void Indent(int level)
    {
        if (text_.size() > kMaxFormTextSize) throw InvalidStream{};
        text_.append(2 * static_cast<std::size_t>(level), ' ');
    }

    std::uint8_t PeekByte() const
    {
        if (position_ >= data_.size()) throw InvalidStream{};
        return static_cast<std::uint8_t>(data_[position_]);
    }

    std::uint8_t ReadByte()
    {
        const std::uint8_t byte = PeekByte();
        ++position_;
        return byte;
    }

    std::string_view ReadBytes(std::size_t count)
    {
        // The position is tested first because ReadHeader can set it past the end; the unsigned
        // subtraction would then wrap to a huge number and let the count through.
        if (position_ > data_.size() || count > data_.size() - position_) throw InvalidStream{};
        const std::string_view bytes = data_.substr(position_, count);
        position_ += count;
        return bytes;
    }

    std::uint32_t ReadUnsigned(int byteCount)
    {
        const std::string_view bytes = ReadBytes(static_cast<std::size_t>(byteCount));
        std::uint32_t value = 0;
        // The lowest byte is stored first, so the loop starts at the last one: 0A 00 gives 0, then
        // 10.
        for (int i = byteCount - 1; i >= 0; --i)
            value = (value << 8) | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
        return value;
    }

    std::string ReadShortString() { return std::string(ReadBytes(ReadByte())); }

    // Only a view: the caller's bytes must outlive the writer.
    std::string_view data_;
    std::size_t position_ = 0;
    std::string text_;
};

// The class library's ChangeFileExt: the extension starts at the last point after the last
// directory separator of either kind.
std::string ChangeFileExt(const std::string& name, const std::string& extension)
{
    const std::size_t separator = name.find_last_of("/\\:");
    const std::size_t point = name.rfind('.');
    // A point inside a directory name is no extension: "a.b/form" has its point at 1 and its
    // separator at 3, so the new extension is appended to the whole name.
    const bool hasExtension =
        point != std::string::npos && (separator == std::string::npos || point > separator);
    return (hasExtension ? name.substr(0, point) : name) + extension;
}

std::optional<QByteArray> ReadWholeFile(const std::string& name)
{
    QFile file(PathToQt(name));
    // The size is checked before readAll so that an oversized file is never loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(kMaxFormFileSize)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::string& name, const std::string& text)
{
    QSaveFile file(PathToQt(name));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    // QSaveFile collects the text in a temporary file and replaces the target only here; an
    // earlier failed write makes commit return false and leaves the old file alone.
    return file.commit();
}

}  // namespace

FormTextResult ConvertFormBytes(std::string_view bytes)
{
    try {
        return {true, FormTextWriter(bytes).Convert(), {}};
    } catch (const InvalidStream&) {
        return {false, {}, kInvalidStreamFormat};
    }
}

bool ConvertFormToText(const std::string& name, ShortText<128>& FormTextFileName)
{
    const std::string formName = ChangeFileExt(name, ".DFM");
    // The text file's name is derived from the name found on disk. If none is found, the ".DFM"
    // name stands, so FormTextFileName still gets a sensible value before the read fails.
    const std::string formFile = ResolveExistingFile(formName).value_or(formName);
    const std::string textFile = ChangeFileExt(formFile, ".SKT");
    FormTextFileName = textFile;
    // A longer name would be cut in its field and then name another file.
    if (textFile.size() > FormTextFileName.MaxSize()) return false;
    const std::optional<QByteArray> form = ReadWholeFile(formFile);
    if (!form) return false;
    const FormTextResult result =
        ConvertFormBytes(std::string_view(form->constData(), static_cast<std::size_t>(form->size())));
    return result.ok && WriteWholeFile(textFile, result.text);
}
