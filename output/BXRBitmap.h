#pragma once

#include <memory>
#include <string>

#include "platform/core/DrawingContext.h"

// One graph of a result: a bitmap with its drawing context, made by the installed drawing-context
// factory, and the name the graph window lists it under (code page 932).
class CBXRBitmap
{
public:
    CBXRBitmap() = default;
    virtual ~CBXRBitmap() = default;

    // A width x height bitmap (pixels). False, leaving the object empty, when no factory is
    // installed or it cannot make the bitmap.
    bool Create(int width, int height, const std::string &name);

    // The bitmap's drawing context; null until created. Owned by the object.
    DrawingContext *GetBitmap() const { return m_bitmap.get(); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const std::string &GetName() const { return m_name; }

private:
    std::unique_ptr<DrawingContext> m_bitmap;
    int m_width = 0;
    int m_height = 0;
    std::string m_name;
};
