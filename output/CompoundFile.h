#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The compound file (structured storage, version 3 with 512-byte sectors) that holds an Excel 97
// workbook stream. The writer puts exactly one stream under the root storage; the reader finds a
// stream by name among the root's children, also in version 4 files and in the mini stream.

// A compound file holding `stream` under `name` (ASCII, at most 31 characters). Streams below the
// 4096-byte mini-stream cutoff are padded to it with zero bytes, so that no mini stream is needed;
// books above 109 FAT sectors (about 7 MB) get the extra allocation (DIFAT) sectors.
std::string buildCompoundFile(const std::string &name, const std::string &stream);

struct CompoundFile
{
    enum class Status { Ok, NotCompound, Broken };

    // Reads the header, the allocation tables and the directory of `bytes` (kept alive by the
    // caller while the object is used). detail names the field and offset of a failure (ASCII).
    Status open(const std::string &bytes, std::string &detail);

    // Names of the root's direct children (UTF-8 of their ASCII-only names, others as read).
    std::vector<std::string> rootNames() const;

    // The content of the root's child stream named `name` (compared without case, ASCII); false
    // with detail when it is missing or its sector chain is broken.
    bool readStream(const std::string &name, std::string &content, std::string &detail) const;
    // The same as a view: into the file's bytes when the stream's sectors follow one another in
    // the file (as the writer lays them out), else into `storage`, which receives a copy.
    bool streamView(const std::string &name, std::string &storage, std::string_view &view,
                    std::string &detail) const;

private:
    struct Entry
    {
        std::u16string name;
        int type = 0;
        std::uint32_t left = 0, right = 0, child = 0, start = 0;
        std::uint64_t size = 0;
    };

    bool sector(std::uint32_t index, const unsigned char *&data) const;
    bool chain(std::uint32_t start, const std::vector<std::uint32_t> &table, std::size_t limit,
               std::vector<std::uint32_t> &sectors, std::string &detail) const;
    bool readChain(std::uint32_t start, std::uint64_t size, std::string &out,
                   std::string &detail) const;
    // The chain as one view of the file's bytes when its sectors are consecutive; false (and
    // nothing said) otherwise.
    bool consecutiveChain(std::uint32_t start, std::uint64_t size, std::string_view &view) const;
    const Entry *rootStream(const std::string &name) const;
    std::vector<std::uint32_t> rootChildren() const;

    const std::string *m_bytes = nullptr;
    std::size_t m_sectorSize = 512;
    std::uint32_t m_sectorCount = 0;
    std::uint32_t m_miniCutoff = 4096;
    std::vector<std::uint32_t> m_fat;
    std::vector<std::uint32_t> m_miniFat;
    std::vector<Entry> m_entries;
    std::string m_miniStream;
};
