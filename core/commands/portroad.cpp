#include "portroad.h"

#include "line/seriallink.h"

namespace veluna {

bool PortRoad::isOpen() const
{
    return link_.portopen();
}

bool PortRoad::stillOpen()
{
    link_.closeIfGone();
    return link_.portopen();
}

void PortRoad::close()
{
    link_.closePort();
}

void PortRoad::lowerRts()
{
    link_.setRts(false);
}

void PortRoad::setAfterSend(std::function<void()> afterSend)
{
    link_.setAfterSend(std::move(afterSend));
}

void PortRoad::setOnPortLost(std::function<void()> onPortLost)
{
    link_.setOnPortLost(std::move(onPortLost));
}

} // namespace veluna
