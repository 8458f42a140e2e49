/*
 * Declares the handlers and the function that registers them. Each handler's constructor passes a
 * type name and a table of functions to BaseNetHandler, as HeroHandler does with "Hero", and
 * registerNetHandlers then hands the objects to the controller.
 */
#pragma once

#include "net/BaseNetHandler.h"

// A forward declaration is enough for the reference below and spares the handler files the
// controller's header.
class NetMessageController;

/// Gives the dispatcher its handlers and the error handler.
void registerNetHandlers(NetMessageController& controller);

/// One handler for each type of message. Each is a table, written in the file of its name.
// clang-format off
struct ArmorHandler : BaseNetHandler { ArmorHandler(); };
// Like the others, it adds no field or override to its base, so it can be treated as a plain
// BaseNetHandler without losing anything.
struct ArmyHandler : BaseNetHandler { ArmyHandler(); };
struct BattleHandler : BaseNetHandler { BattleHandler(); };
struct BufferHandler : BaseNetHandler { BufferHandler(); };
struct BuildingHandler : BaseNetHandler { BuildingHandler(); };
struct ChatHandler : BaseNetHandler { ChatHandler(); };
struct CityHandler : BaseNetHandler { CityHandler(); };
struct CrossBattleHandler : BaseNetHandler { CrossBattleHandler(); };
struct DonationHandler : BaseNetHandler { DonationHandler(); };
struct EventHandler : BaseNetHandler { EventHandler(); };
struct FriendHandler : BaseNetHandler { FriendHandler(); };
struct GoodsHandler : BaseNetHandler { GoodsHandler(); };
// The one struct here that registerNetHandlers does not add.
struct GroupChatHandler : BaseNetHandler { GroupChatHandler(); };
// Handles talent books only. Recruiting heroes belongs to HotelHandler, and appointing, dismissing
// or adding points to them to OfficeHandler.
struct HeroHandler : BaseNetHandler { HeroHandler(); };
struct HotelHandler : BaseNetHandler { HotelHandler(); };
struct HttpHandler : BaseNetHandler { HttpHandler(); };
struct MailHandler : BaseNetHandler { MailHandler(); };
struct MarketHandler : BaseNetHandler { MarketHandler(); };
struct NationalWarHandler : BaseNetHandler { NationalWarHandler(); };
struct NotifyHandler : BaseNetHandler { NotifyHandler(); };
struct OfficeHandler : BaseNetHandler { OfficeHandler(); };
struct QaHandler : BaseNetHandler { QaHandler(); };
struct RankHandler : BaseNetHandler { RankHandler(); };
struct ReportHandler : BaseNetHandler { ReportHandler(); };
struct SchoolHandler : BaseNetHandler { SchoolHandler(); };
struct ShopHandler : BaseNetHandler { ShopHandler(); };
struct TargetHandler : BaseNetHandler { TargetHandler(); };
struct TaskHandler : BaseNetHandler { TaskHandler(); };
struct TechnicHandler : BaseNetHandler { TechnicHandler(); };
struct TrickHandler : BaseNetHandler { TrickHandler(); };
struct UnionHandler : BaseNetHandler { UnionHandler(); };
struct UserHandler : BaseNetHandler { UserHandler(); };
struct WallHandler : BaseNetHandler { WallHandler(); };
struct WorldHandler : BaseNetHandler { WorldHandler(); };
// clang-format on
