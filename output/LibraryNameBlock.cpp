#include "output/LibraryNameBlock.h"

#include "common/MbString.h"

#include <cstddef>

std::string BuildLibraryNameBlock(const std::vector<std::string> &names)
{
    std::string block;
    const std::size_t count = names.size() < static_cast<std::size_t>(LibraryNameMaxFields)
                                  ? names.size()
                                  : LibraryNameMaxFields;
    block.reserve(count * LibraryNameFieldBytes);
    for (std::size_t i = 0; i < count; ++i) {
        std::string source = names[i];
        std::string field;
        CutLeft(field, source, LibraryNameFieldBytes);
        field.resize(LibraryNameFieldBytes, ' ');
        block += field;
    }
    return block;
}

std::string MakeLibraryNameBuffer(const std::vector<std::string> &names)
{
    std::string buffer(LibraryNameBufferBytes, ' ');
    const std::string block = BuildLibraryNameBlock(names);
    buffer.replace(0, block.size(), block);
    return buffer;
}
