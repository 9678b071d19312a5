#pragma once

#include <QImage>
#include <QQuickItem>

namespace gravlo {

/// A view that shows one picture at its natural size, beneath its children.
class PictureView : public QQuickItem
{
public:
    explicit PictureView(QQuickItem *parent = nullptr);

    const QImage &picture() const { return picture_; }
    /// A null picture shows nothing.
    void setPicture(const QImage &picture);

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    QImage picture_;
};

} // namespace gravlo
