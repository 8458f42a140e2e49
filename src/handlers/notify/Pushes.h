/*
 * Declares one function per topic, which the constructor of `NotifyHandler` calls with itself to
 * fill its table.
 */
#pragma once

/// The table of `NotifyHandler`, by topic.

#include "net/BaseNetHandler.h"

void addCityPushes(BaseNetHandler& handler);
void addMessagePushes(BaseNetHandler& handler);
void addPlayerPushes(BaseNetHandler& handler);
void addShopPushes(BaseNetHandler& handler);
void addTroopPushes(BaseNetHandler& handler);
void addUnionPushes(BaseNetHandler& handler);
void addWorldPushes(BaseNetHandler& handler);
