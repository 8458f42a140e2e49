#pragma once

#include "ui/widgets/tabs/TabGroup.h"

/// The standard row of two, three or four tabs, which places itself below the title bar of a building's window.
class GeneralTabGroup : public TabGroup {
public:
    explicit GeneralTabGroup(int count);

protected:
    void bind() override;

private:
    int count_;
};

template <int Count>
class GeneralTabGroupOf : public GeneralTabGroup {
public:
    GeneralTabGroupOf() : GeneralTabGroup(Count) {}
};

using General2TabGroup = GeneralTabGroupOf<2>;
using General3TabGroup = GeneralTabGroupOf<3>;
using General4TabGroup = GeneralTabGroupOf<4>;
