/*
 * Lays the parts out in one column and passes each request on to them in the order given. Parts
 * sharing a frame caption share one group box, and the panel keeps the controls while the parts
 * look them up by name.
 */
#include "PartsPanel.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace selection {

PartsPanel::PartsPanel(std::vector<PartPtr> parts, QWidget* parent) : QWidget(parent), parts_(std::move(parts))
{
    fields_ = new QVBoxLayout(this);
    fields_->setContentsMargins(0, 0, 0, 0);
    for (const PartPtr& part : parts_) part->build(*this);
}

void PartsPanel::Load()
{
    for (const PartPtr& part : parts_) part->load(*this);
}

bool PartsPanel::Allows()
{
    // The collector check comes first; the first refusal ends the round, so later parts are not
    // asked.
    if (collectorCheck_ && !collectorCheck_->Allows()) return false;
    for (const PartPtr& part : parts_)
        if (!part->allowsView(*this)) return false;
    return true;
}

void PartsPanel::View(Results& results) const
{
    for (const PartPtr& part : parts_) part->view(*this, results);
}

QGroupBox* PartsPanel::frame(const QString& caption) const
{
    for (QGroupBox* box : findChildren<QGroupBox*>())
        if (box->title() == caption) return box;
    return nullptr;
}

// An empty caption means the column itself; a new frame goes below what is already there.
QBoxLayout& PartsPanel::area(const QString& caption)
{
    if (caption.isEmpty()) return *fields_;
    if (QGroupBox* box = frame(caption)) return *static_cast<QBoxLayout*>(box->layout());
    auto* box = new QGroupBox(caption, this);
    new QVBoxLayout(box);
    fields_->addWidget(box);
    return *static_cast<QBoxLayout*>(box->layout());
}

} // namespace selection
