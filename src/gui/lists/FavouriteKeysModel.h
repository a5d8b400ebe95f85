#pragma once
// The rows of the favourites list: one favourite key ("张三丰_zhāng sān fēng ") a row, each with the tick
// that marks it for comparison.
#include <QAbstractListModel>
#include <string>
#include <vector>

namespace seldora::gui {

// No signals or slots of its own: the class needs no meta-object beyond its base's.
class FavouriteKeysModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows; every tick starts cleared.
    void setKeys(std::vector<std::string> keys);
    const std::string& key(int row) const { return m_keys[static_cast<size_t>(row)]; }
    bool ticked(int row) const { return m_ticked[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<std::string> m_keys;
    std::vector<bool> m_ticked;
};

} // namespace seldora::gui
