/*
 * Builds a compound file around one stream and reads such files back. The builder settles how many
 * allocation sectors are needed, then appends header, data, directory and tables in exactly the
 * order of the sector numbers it has assigned. On the reading side open() must return Ok first: it
 * checks the header, loads the allocation table, then uses that table to follow the chains of the
 * directory and the mini stream. Lookups walk the root's sibling tree to an entry, whose size
 * decides which table its chain is in. Sector numbers from the file are checked before they are
 * used as an index.
 */
#include "output/CompoundFile.h"

#include <algorithm>

#include "output/LittleEndian.h"

namespace {

constexpr std::uint32_t FreeSect = 0xFFFFFFFF;
constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t FatSect = 0xFFFFFFFD;
constexpr std::uint32_t DifSect = 0xFFFFFFFC;
// Same bits as FreeSect, but used in directory links rather than in the allocation table.
constexpr std::uint32_t NoStream = 0xFFFFFFFF;
// The special ids above all lie beyond this value, so none of them can be taken for a real sector
// number.
constexpr std::uint32_t MaxRegSect = 0xFFFFFFFA;
constexpr std::size_t SectorSize = 512;
constexpr std::size_t IdsPerSector = SectorSize / 4;
constexpr std::size_t HeaderDifat = 109;
constexpr std::size_t MiniCutoff = 4096;
const char Signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// Appends one directory entry of exactly 128 bytes, the step at which open() reads them back. The
// name field has 32 UTF-16 units including the terminator, so a name may have at most 31.
void putEntry(std::string &out, const std::u16string &name, int type, std::uint32_t child,
              std::uint32_t start, std::uint32_t size)
{
    std::string entry;
    for (std::size_t i = 0; i < 32; ++i)
        put16(entry, i < name.size() ? name[i] : 0);
    // The length is in bytes and counts the terminator: "Root Entry" has 10 characters, giving (10
    // + 1) * 2 = 22. An unused entry has 0.
    put16(entry, name.empty() ? 0 : static_cast<unsigned>((name.size() + 1) * 2));
    put8(entry, static_cast<unsigned>(type));
    put8(entry, 1); // black: a tree of one node per level is a valid red-black tree
    put32(entry, NoStream);
    put32(entry, NoStream);
    put32(entry, child);
    entry.append(16 + 4 + 8 + 8, '\0'); // class id, state bits, creation and modification times
    put32(entry, start);
    put32(entry, size);
    put32(entry, 0);
    out += entry;
}

// Widens each byte to one UTF-16 unit without any decoding, hence ASCII names only.
std::u16string asciiName(const std::string &name)
{
    return std::u16string(name.begin(), name.end());
}

// Folds a to z only and leaves every other unit alone, so that the comparison in rootStream() does
// not depend on the locale.
char16_t foldAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

} // namespace

std::string buildCompoundFile(const std::string &name, const std::string &stream)
{
    std::string content = stream;
    if (content.size() < MiniCutoff)
        content.resize(MiniCutoff, '\0');
    // Rounds up to whole sectors: 5000 bytes need 10, and the minimum of 4096 bytes needs 8.
    std::size_t dataSectors = (content.size() + SectorSize - 1) / SectorSize;
    std::size_t fatSectors = 0, difatSectors = 0;
    // The allocation table also has to describe its own sectors and the DIFAT sectors, so the
    // counts are repeated until they no longer change. With 127 data sectors the first pass sees
    // 128 sectors and asks for 1 FAT sector; that makes 129, which needs 2; with 130 the answer
    // stays 2 and the loop ends. The counts only grow from one pass to the next.
    for (;;) {
        std::size_t total = dataSectors + 1 + fatSectors + difatSectors;
        std::size_t fat = (total + IdsPerSector - 1) / IdsPerSector;
        // The header names the first 109 FAT sectors. Each DIFAT sector names 127 more, its last
        // slot being the link to the next one: 110 FAT sectors need 1, 237 need 2.
        std::size_t difat
            = fat > HeaderDifat ? (fat - HeaderDifat + IdsPerSector - 2) / (IdsPerSector - 1) : 0;
        if (fat == fatSectors && difat == difatSectors)
            break;
        fatSectors = fat;
        difatSectors = difat;
    }
    // Sector order in the file: data from sector 0, one directory sector, the FAT, the DIFAT. The
    // appends below must follow it, as nothing else ties a sector number to its place.
    const std::size_t dirSector = dataSectors;
    const std::size_t firstFat = dirSector + 1;
    const std::size_t firstDifat = firstFat + fatSectors;

    // Slots past the last sector in use stay marked free.
    std::vector<std::uint32_t> fat(fatSectors * IdsPerSector, FreeSect);
    for (std::size_t i = 0; i < dataSectors; ++i)
        fat[i] = i + 1 < dataSectors ? static_cast<std::uint32_t>(i + 1) : EndOfChain;
    fat[dirSector] = EndOfChain;
    // The table's own sectors are marked as taken but form no chain; they are found through the
    // header and the DIFAT.
    for (std::size_t i = 0; i < fatSectors; ++i)
        fat[firstFat + i] = FatSect;
    for (std::size_t i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = DifSect;

    // The order of the appends fixes the field offsets that open() reads, such as the sector shift
    // at 0x1E (1 << 9 = 512) and the directory's first sector at 0x30. The fields before the FAT
    // list take 76 bytes and the list 109 * 4 = 436, together the 512 of the header sector.
    std::string out;
    out.reserve((1 + firstDifat + difatSectors) * SectorSize);
    out.append(Signature, 8);
    out.append(16, '\0');
    put16(out, 0x003E);
    put16(out, 0x0003);
    put16(out, 0xFFFE);
    put16(out, 9);
    put16(out, 6);
    out.append(6, '\0');
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(fatSectors));
    put32(out, static_cast<std::uint32_t>(dirSector));
    put32(out, 0);
    put32(out, MiniCutoff);
    put32(out, EndOfChain);
    put32(out, 0);
    put32(out, difatSectors ? static_cast<std::uint32_t>(firstDifat) : EndOfChain);
    put32(out, static_cast<std::uint32_t>(difatSectors));
    for (std::size_t i = 0; i < HeaderDifat; ++i)
        put32(out, i < fatSectors ? static_cast<std::uint32_t>(firstFat + i) : FreeSect);

    // Sector 0 starts right after the header, so the data is filled up to a sector boundary: 5000
    // bytes of content end at 512 * 11 = 5632.
    out += content;
    out.resize(SectorSize * (1 + dataSectors), '\0');

    // Child 1 is the index of the stream entry appended next. The root has no start sector, as
    // there is no mini stream.
    putEntry(out, u"Root Entry", 5, 1, EndOfChain, 0);
    // A padded stream is recorded with its padded size. A reader therefore gets 4096 bytes back
    // for a shorter stream, zeros included, and looks for it in ordinary sectors.
    putEntry(out, asciiName(name), 2, NoStream, 0,
             static_cast<std::uint32_t>(stream.size() < MiniCutoff ? MiniCutoff : stream.size()));
    // Two unused entries complete the directory sector: 4 * 128 = 512 bytes.
    putEntry(out, u"", 0, NoStream, 0, 0);
    putEntry(out, u"", 0, NoStream, 0, 0);

    for (std::uint32_t id : fat)
        put32(out, id);

    // DIFAT sector d continues the list where the previous one stopped: the first begins with FAT
    // sector number 109, the second with 109 + 127 = 236.
    for (std::size_t d = 0; d < difatSectors; ++d) {
        for (std::size_t i = 0; i < IdsPerSector - 1; ++i) {
            std::size_t f = HeaderDifat + d * (IdsPerSector - 1) + i;
            put32(out, f < fatSectors ? static_cast<std::uint32_t>(firstFat + f) : FreeSect);
        }
        put32(out,
              d + 1 < difatSectors ? static_cast<std::uint32_t>(firstDifat + d + 1) : EndOfChain);
    }
    return out;
}

// Points data at a sector inside the file's bytes, without copying. Sector 0 follows the header,
// which takes up one whole sector, hence index + 1.
bool CompoundFile::sector(std::uint32_t index, const unsigned char *&data) const
{
    if (index >= m_sectorCount)
        return false;
    data = reinterpret_cast<const unsigned char *>(m_bytes->data()) + (index + 1) * m_sectorSize;
    return true;
}

// Collects the sector numbers from start up to the end mark; a start that is itself the end mark
// gives an empty list and success. The table may be the FAT or the mini FAT, with limit as the
// number of sectors a chain can have at most.
bool CompoundFile::chain(std::uint32_t start, const std::vector<std::uint32_t> &table,
                         std::size_t limit, std::vector<std::uint32_t> &sectors,
                         std::string &detail) const
{
    sectors.clear();
    std::uint32_t current = start;
    while (current != EndOfChain) {
        if (current >= table.size() || current > MaxRegSect) {
            detail = "sector chain from " + hexText(start) + ": bad sector " + hexText(current);
            return false;
        }
        // A chain without repeats cannot have more than limit sectors, so reaching it with another
        // sector to come means the links run in a circle. Without this check the loop would not
        // end.
        if (sectors.size() >= limit) {
            detail = "sector chain from " + hexText(start) + ": longer than the file (a loop)";
            return false;
        }
        sectors.push_back(current);
        current = table[current];
    }
    return true;
}

// Copies size bytes along a chain of the FAT. A chain longer than needed is accepted and its
// surplus sectors are ignored; a shorter one is an error, found before any memory is reserved for
// the size the file claims.
bool CompoundFile::readChain(std::uint32_t start, std::uint64_t size, std::string &out,
                             std::string &detail) const
{
    std::vector<std::uint32_t> sectors;
    if (!chain(start, m_fat, m_sectorCount, sectors, detail))
        return false;
    if (static_cast<std::uint64_t>(sectors.size()) * m_sectorSize < size) {
        detail = "stream at sector " + hexText(start) + ": chain shorter than its size";
        return false;
    }
    out.clear();
    out.reserve(static_cast<std::size_t>(size));
    for (std::uint32_t s : sectors) {
        const unsigned char *data = nullptr;
        if (!sector(s, data)) {
            detail = "sector " + hexText(s) + " lies beyond the end of the file";
            return false;
        }
        // The last sector is usually used in part: 1000 bytes are taken as 512 and then 488.
        std::size_t take = std::min<std::uint64_t>(m_sectorSize, size - out.size());
        out.append(reinterpret_cast<const char *>(data), take);
        if (out.size() == size)
            break;
    }
    return true;
}

// The stages depend on each other: the sector size is needed to find any sector, the FAT to follow
// the directory's chain, and the root entry to find the mini stream. After a result other than Ok
// the tables may be partly filled, and rootChildren() relies on entry 0 being there.
CompoundFile::Status CompoundFile::open(const std::string &bytes, std::string &detail)
{
    m_bytes = &bytes;
    if (bytes.size() < 512 || bytes.compare(0, 8, Signature, 8) != 0) {
        detail = "offset 0x0: no compound-file signature";
        return Status::NotCompound;
    }
    const auto *h = reinterpret_cast<const unsigned char *>(bytes.data());
    unsigned major = get16(h + 0x1A);
    unsigned shift = get16(h + 0x1E);
    if (get16(h + 0x1C) != 0xFFFE || !((major == 3 && shift == 9) || (major == 4 && shift == 12))
        || get16(h + 0x20) != 6) {
        detail = "offset 0x1a: unknown version, byte order or sector size";
        return Status::Broken;
    }
    m_sectorSize = std::size_t(1) << shift;
    if (bytes.size() < m_sectorSize) {
        detail = "offset 0x0: file shorter than its header";
        return Status::Broken;
    }
    // Only whole sectors after the header count; a partial one at the end is left out. The cap
    // keeps the special ids out of the range of valid indexes.
    m_sectorCount = static_cast<std::uint32_t>(
        std::min<std::size_t>((bytes.size() - m_sectorSize) / m_sectorSize, MaxRegSect));
    m_miniCutoff = get32(h + 0x38);
    const std::size_t ids = m_sectorSize / 4;

    // The allocation table's sectors: 109 in the header, then the chain of extra sectors.
    std::uint32_t fatCount = get32(h + 0x2C);
    // Bounds the lists built below by the real size of the file rather than by a number read from
    // it.
    if (fatCount > m_sectorCount) {
        detail = "offset 0x2c: more FAT sectors than the file has";
        return Status::Broken;
    }
    std::vector<std::uint32_t> fatSectors;
    for (std::size_t i = 0; i < HeaderDifat && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(get32(h + 0x4C + 4 * i));
    std::uint32_t difat = get32(h + 0x44);
    std::uint32_t difatCount = get32(h + 0x48);
    // Not entered when the header names all FAT sectors. The limits on d also end a DIFAT chain
    // that leads back to itself.
    for (std::uint32_t d = 0; fatSectors.size() < fatCount; ++d) {
        const unsigned char *data = nullptr;
        if (d >= difatCount || d > m_sectorCount || !sector(difat, data)) {
            detail = "offset 0x44: DIFAT chain ends before all FAT sectors are named";
            return Status::Broken;
        }
        for (std::size_t i = 0; i + 1 < ids && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(get32(data + 4 * i));
        difat = get32(data + 4 * (ids - 1));
    }
    m_fat.clear();
    m_fat.reserve(fatSectors.size() * ids);
    for (std::uint32_t s : fatSectors) {
        const unsigned char *data = nullptr;
        if (!sector(s, data)) {
            detail = "FAT sector " + hexText(s) + " lies beyond the end of the file";
            return Status::Broken;
        }
        for (std::size_t i = 0; i < ids; ++i)
            m_fat.push_back(get32(data + 4 * i));
    }

    std::string directory;
    std::vector<std::uint32_t> dirSectors;
    if (!chain(get32(h + 0x30), m_fat, m_sectorCount, dirSectors, detail))
        return Status::Broken;
    // The directory's size is not taken from a field but from the length of its chain, which is
    // why the chain is walked first.
    if (!readChain(get32(h + 0x30), static_cast<std::uint64_t>(dirSectors.size()) * m_sectorSize,
                   directory, detail))
        return Status::Broken;
    m_entries.clear();
    for (std::size_t at = 0; at + 128 <= directory.size(); at += 128) {
        const auto *e = reinterpret_cast<const unsigned char *>(directory.data() + at);
        Entry entry;
        // The stored length counts the terminator: 22 bytes give 10 characters. The cap at 64
        // keeps the reads inside the name field, at most 31 characters.
        unsigned nameBytes = std::min(get16(e + 0x40), 64u);
        unsigned chars = nameBytes >= 2 ? nameBytes / 2 - 1 : 0;
        for (unsigned i = 0; i < chars; ++i)
            entry.name.push_back(static_cast<char16_t>(get16(e + 2 * i)));
        while (!entry.name.empty() && entry.name.back() == 0)
            entry.name.pop_back();
        entry.type = e[0x42];
        entry.left = get32(e + 0x44);
        entry.right = get32(e + 0x48);
        entry.child = get32(e + 0x4C);
        entry.start = get32(e + 0x74);
        // Version 3 takes the low 32 bits only; the upper half counts in version 4 files alone.
        entry.size = major == 3 ? get32(e + 0x78)
                                : (get32(e + 0x78) | (std::uint64_t(get32(e + 0x7C)) << 32));
        m_entries.push_back(entry);
    }
    if (m_entries.empty() || m_entries[0].type != 5) {
        detail = "directory: no root entry";
        return Status::Broken;
    }

    // The mini stream and its table, needed only for streams below the cutoff.
    m_miniFat.clear();
    m_miniStream.clear();
    // When either part is absent both tables stay empty, and reading a small stream that has
    // content then fails in readStream() with a detail.
    std::uint32_t miniFatStart = get32(h + 0x3C);
    if (miniFatStart != EndOfChain && m_entries[0].start != EndOfChain) {
        std::vector<std::uint32_t> miniSectors;
        if (!chain(miniFatStart, m_fat, m_sectorCount, miniSectors, detail))
            return Status::Broken;
        std::string table;
        if (!readChain(miniFatStart, static_cast<std::uint64_t>(miniSectors.size()) * m_sectorSize,
                       table, detail))
            return Status::Broken;
        for (std::size_t i = 0; i + 4 <= table.size(); i += 4)
            m_miniFat.push_back(get32(reinterpret_cast<const unsigned char *>(table.data() + i)));
        // The root entry's start and size describe the mini stream itself, which lies in ordinary
        // sectors.
        if (!readChain(m_entries[0].start, m_entries[0].size, m_miniStream, detail))
            return Status::Broken;
    }
    return Status::Ok;
}

std::vector<std::uint32_t> CompoundFile::rootChildren() const
{
    // The children form a binary tree through the left and right siblings; visit each entry once.
    std::vector<std::uint32_t> found, pending{m_entries[0].child};
    std::vector<bool> seen(m_entries.size(), false);
    while (!pending.empty()) {
        std::uint32_t id = pending.back();
        pending.pop_back();
        // The range check drops the "no sibling" id as well as bad links; the seen marks stop
        // links that form a circle. The result is in visiting order, not sorted by name.
        if (id >= m_entries.size() || seen[id])
            continue;
        seen[id] = true;
        found.push_back(id);
        pending.push_back(m_entries[id].left);
        pending.push_back(m_entries[id].right);
    }
    return found;
}

std::vector<std::string> CompoundFile::rootNames() const
{
    std::vector<std::string> names;
    for (std::uint32_t id : rootChildren()) {
        std::string name;
        for (char16_t c : m_entries[id].name)
            name.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        names.push_back(name);
    }
    return names;
}

const CompoundFile::Entry *CompoundFile::rootStream(const std::string &name) const
{
    std::u16string wanted = asciiName(name);
    for (std::uint32_t id : rootChildren()) {
        const Entry &e = m_entries[id];
        if (e.type != 2 || e.name.size() != wanted.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < wanted.size(); ++i)
            same = same && foldAscii(e.name[i]) == foldAscii(wanted[i]);
        if (same)
            return &e;
    }
    return nullptr;
}

// Lets streamView() avoid a copy. A chain that goes on past the sectors the size needs is refused
// here too, although readChain() accepts it; the caller then falls back to copying.
bool CompoundFile::consecutiveChain(std::uint32_t start, std::uint64_t size,
                                    std::string_view &view) const
{
    const std::uint64_t sectors = (size + m_sectorSize - 1) / m_sectorSize;
    if (size == 0 || start >= m_sectorCount || sectors > m_sectorCount - start)
        return false;
    // Each sector's successor must be the next one, the last one's the end of the chain.
    for (std::uint64_t i = 0; i < sectors; ++i) {
        const std::uint64_t s = start + i;
        if (s >= m_fat.size())
            return false;
        const std::uint32_t next = m_fat[s];
        // For 4096 bytes from sector 0 with 512-byte sectors, entries 0 to 6 must hold 1 to 7 and
        // entry 7 the end mark.
        if (i + 1 < sectors ? next != s + 1 : next != EndOfChain)
            return false;
    }
    const unsigned char *data = nullptr;
    if (!sector(start, data))
        return false;
    const std::size_t offset
        = static_cast<std::size_t>(data - reinterpret_cast<const unsigned char *>(m_bytes->data()));
    if (offset + size > m_bytes->size())
        return false;
    view = std::string_view(m_bytes->data() + offset, static_cast<std::size_t>(size));
    return true;
}

bool CompoundFile::readStream(const std::string &name, std::string &content,
                              std::string &detail) const
{
    const Entry *found = rootStream(name);
    if (!found) {
        detail = "no stream named " + name;
        return false;
    }
    const Entry &e = *found;
    // The size alone decides where the start number points: into the FAT from the cutoff upwards,
    // into the mini FAT below it.
    if (e.size >= m_miniCutoff)
        return readChain(e.start, e.size, content, detail);
    // A small stream lives in 64-byte sectors of the mini stream.
    std::vector<std::uint32_t> sectors;
    if (!chain(e.start, m_miniFat, m_miniFat.size(), sectors, detail))
        return false;
    if (static_cast<std::uint64_t>(sectors.size()) * 64 < e.size) {
        detail = "mini stream chain shorter than the stream " + name;
        return false;
    }
    content.clear();
    for (std::uint32_t s : sectors) {
        std::size_t at = static_cast<std::size_t>(s) * 64;
        if (at + 64 > m_miniStream.size()) {
            detail = "mini sector " + hexText(s) + " lies beyond the mini stream";
            return false;
        }
        // A stream of 100 bytes takes 64 from its first mini sector and 36 from the second.
        content.append(m_miniStream, at, std::min<std::size_t>(64, e.size - content.size()));
        if (content.size() == e.size)
            break;
    }
    return true;
}

// On the direct path storage is left untouched and the view lasts as long as the file's bytes;
// otherwise it lasts only until storage is changed or destroyed. A missing stream also goes
// through readStream(), which supplies the detail.
bool CompoundFile::streamView(const std::string &name, std::string &storage, std::string_view &view,
                              std::string &detail) const
{
    const Entry *found = rootStream(name);
    if (found && found->size >= m_miniCutoff && consecutiveChain(found->start, found->size, view))
        return true;
    if (!readStream(name, storage, detail))
        return false;
    view = storage;
    return true;
}
