/*
 * Shows an image through a single scene graph node that is rebuilt when the picture changes.
 */
#include "gravlo/core/PictureView.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace gravlo {

PictureView::PictureView(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode().
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
}

void PictureView::setPicture(const QImage &picture)
{
    picture_ = picture;
    setSize(picture.size());
    // Asked for explicitly, because a new picture of the same size changes no geometry.
    update();
}

QSGNode *PictureView::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // Only a new picture leads here, so the old node has nothing worth keeping.
    delete old;
    QSGTexture *texture = picture_.isNull() ? nullptr : window()->createTextureFromImage(picture_);
    if (!texture)
        return nullptr;
    QSGImageNode *node = window()->createImageNode();
    node->setTexture(texture);
    // The node takes the texture along when it is deleted on the next update.
    node->setOwnsTexture(true);
    node->setSourceRect(picture_.rect());
    node->setRect(picture_.rect());
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

} // namespace gravlo
