#pragma once

#include "core/game.h"
#include "shell/toolkit/transitors.h"

namespace Platform {
class AudioSource;
class Image;
class PagedList;
class Text;
} // namespace Platform

namespace Game {

class GameItem;

/// A category button or an item entry of the shop screen.
class ShopElement : public Component {
public:
    static void Describe(TypeInfo<ShopElement>& type);

    Ref<Game::GameItem> GameItem() const { return m_GameItem; }

    virtual void OnClick() {}
    /// Shows the item's picture and name, in the look of an element that is not chosen.
    virtual void SetUP(Ref<Game::GameItem> gameItem);
    /// The selected or open look, for the background and then the picture.
    void SetActivate(bool state);

    Ref<Game::GameItem> m_GameItem;
    ActivableImage Back;
    ActivableImage Icon; ///< its look is the item's picture
    Ref<Text> Label;     ///< the item's name

protected:
    /// Names it again in the current language each time it is shown.
    void OnEnable() override;
};

/// A category button; its `Container` lists the entries.
class ShopCategory : public ShopElement {
public:
    static void Describe(TypeInfo<ShopCategory>& type);

    void OnClick() override;
    void SetUP(Ref<Game::GameItem> gameItem) override;

    Ref<Object> Container;
};

/// An entry, with a badge for today's sale.
class ShopItem : public ShopElement {
public:
    static void Describe(TypeInfo<ShopItem>& type);

    void OnClick() override;
    void CheckSale();

    Ref<Object> SaleImage;
    Ref<Text> SaleLabel;

private:
    void OnCreate() override { CheckSale(); }
};

/// A paged list of entries that selects the entry of the page it snaps to.
class ScrollSnapShopItems : public Component {
public:
    static void Describe(TypeInfo<ScrollSnapShopItems>& type);

    void SelectionPageChangedHandle(int page);

    Ref<Object> m_ContentHolder;
    Ref<PagedList> m_ScrollSnap;
    Ref<AudioSource> m_AudioClipSnap;

private:
    void OnCreate() override;
};

} // namespace Game
