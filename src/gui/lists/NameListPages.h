#pragma once
// The name-list side of the main window: the name actions on the result lists of pages 5, 7 and 9, the
// sort, export, copy and filter buttons there, "查看各名字五行属性" on page 7, "删除已生成名字" on page 1, and
// the favourites behind the toolbar and the score window.
#include <string>

namespace seldora::gui {

class MainWindow;
class ResultList;

// Builds and connects them; needs the generation pages and the score report service in place.
void AttachNameLists(MainWindow& window);

// SortByScore: reloads a list with every stored name of the surname box's surname and `mode`, best
// score first (equal scores in storing order), numbered from 1.
void SortByScore(MainWindow& window, ResultList& list, const std::string& mode);

// Opens the attribute window for the surname in the surname box (a new one each time it is asked for
// while none is open).
void OpenAttributeWindow(MainWindow& window);

} // namespace seldora::gui
