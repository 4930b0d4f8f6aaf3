#include "output/BXRBitmap.h"

bool CBXRBitmap::Create(int width, int height, const std::string &name)
{
    DrawingContextFactory *factory = drawingContextFactory();
    if (!factory || width <= 0 || height <= 0)
        return false;
    std::unique_ptr<DrawingContext> bitmap = factory->createBitmapContext(width, height);
    if (!bitmap)
        return false;
    m_bitmap = std::move(bitmap);
    m_width = width;
    m_height = height;
    m_name = name;
    return true;
}
