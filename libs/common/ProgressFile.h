#pragma once

#include <string>
#include <string_view>

// The progress file a computation library writes while it works: code-page-932 text with CR LF
// line ends, created or replaced at a path the program passes as UTF-8 bytes with their length.
// The program never reads the file back; it only learns whether the file could be written.
//
// The file is written in place as the work goes on (not through a temporary file), so that it
// shows how far an interrupted computation got.
class ProgressFile
{
public:
    ProgressFile() = default;
    ~ProgressFile();
    ProgressFile(const ProgressFile &) = delete;
    ProgressFile &operator=(const ProgressFile &) = delete;

    // Creates or truncates the file. pathUtf8 holds `length` bytes of UTF-8 (no terminator
    // needed). Returns false, and leaves the object closed, when the pointer is null, the length
    // is not positive, the path holds a NUL byte or the file cannot be created.
    [[nodiscard]] bool open(const char *pathUtf8, int length);

    bool isOpen() const { return m_fd >= 0; }

    // Appends `text` (code-page-932 bytes, no line end) followed by CR LF. Does nothing when the
    // file is not open; a failed write is remembered and reported by close().
    void writeLine(std::string_view text);

    // Closes the file. Returns true when it was open and every write and the close succeeded.
    [[nodiscard]] bool close();

    // Shortest text that reads back as the same double ("1.5", "-2e-07"); "inf", "-inf", "nan"
    // for the special values. Locale-free.
    static std::string number(double value);

    // The cells joined by tab characters.
    static std::string joinCells(const std::string *cells, int count);

private:
    int m_fd = -1;
    bool m_failed = false;
};
