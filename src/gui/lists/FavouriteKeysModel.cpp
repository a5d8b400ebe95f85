#include "gui/lists/FavouriteKeysModel.h"

namespace seldora::gui {

void FavouriteKeysModel::setKeys(std::vector<std::string> keys) {
    beginResetModel();
    m_keys = std::move(keys);
    m_ticked.assign(m_keys.size(), false);
    endResetModel();
}

int FavouriteKeysModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_keys.size());
}

QVariant FavouriteKeysModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(key(index.row()));
    if (role == Qt::CheckStateRole) return ticked(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool FavouriteKeysModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::CheckStateRole) return false;
    m_ticked[static_cast<size_t>(index.row())] = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags FavouriteKeysModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // A tick marks the names to compare; selecting still shows one report.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

} // namespace seldora::gui
