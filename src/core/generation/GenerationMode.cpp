#include "core/generation/GenerationMode.h"

namespace seldora {

std::string ModeText(GenerationMode mode) {
    switch (mode) {
    case GenerationMode::Classic: return "经典";
    case GenerationMode::HighScore: return "高分";
    case GenerationMode::Combination: return "组合";
    case GenerationMode::Poetry: return "诗词";
    case GenerationMode::Star: return "明星";
    case GenerationMode::EnglishNames:
    case GenerationMode::Nicknames: break;
    }
    return {};
}

RunParameters RunParametersOf(GenerationMode mode) {
    switch (mode) {
    case GenerationMode::Classic:
        return {5000, {"软件一次生成5000个名字，可随时点停止", "经典模式下将采用常用字库取名", "生成名字后，可用超级筛选进行筛选"}};
    case GenerationMode::HighScore:
        return {2000,
                {"软件一次生成500个名字，可随时点停止", "高分模式自动筛选90分以上名字",
                 "两字名或是限定了某个字都可能导致高分名很少或没有"}};
    case GenerationMode::Star: return {2000, {"软件一次生成2000个名字，可随时点停止", "自动使用明星字库来取名", ""}};
    default: return {};
    }
}

int ScoreThreshold(GenerationMode mode, const std::string& nameLength, bool fixedEnabled) {
    if (mode != GenerationMode::HighScore) return 0;
    return nameLength == "二字" || fixedEnabled ? 80 : 89;
}

} // namespace seldora
